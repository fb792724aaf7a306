#pragma once
// A shared library opened when it is first needed instead of linked into the game: what is linked
// is loaded and relocated at every start, whether it is used or not.
#include <initializer_list>
#include <string>
#include <vector>

namespace kb {

class SharedLibrary {
 public:
  // The file names to try, in order (the installed name first, then the development link).
  SharedLibrary(std::initializer_list<const char*> names);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();  // the library stays loaded: what it gave out may still be in use at exit

  // Opens it once; later calls give the first call's result. Why it failed is in Error().
  bool Open();
  // Sets f to the function of that name; false (and Error() says which) when it has none.
  template <class F>
  bool Bind(F& f, const char* name) {
    f = reinterpret_cast<F>(Function(name));
    return f != nullptr;
  }
  const std::string& Error() const { return _error; }

 private:
  void* Function(const char* name);

  std::vector<std::string> _names;
  void* _handle = nullptr;
  bool _tried = false;
  std::string _error;
};

}  // namespace kb
