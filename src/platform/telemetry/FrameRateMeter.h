#pragma once
// Counts the frames a window shows and how long each took to make (update and draw), and sums
// them up per period: frames a second and the share of frames over the budget of one display
// refresh. The game logs each period's line and, with --fps, shows the last second's rate.
#include <string>

namespace kb {

class FrameRateMeter {
 public:
  explicit FrameRateMeter(double periodSeconds = 10, double budgetSeconds = 1.0 / 60);

  struct Summary {
    int frames = 0;
    double seconds = 0;
    double fps = 0;
    double overBudget = 0;  // share of the frames, 0 to 1
  };

  // A frame shown at `now` (seconds on a steady clock) that took `workSeconds` to make.
  // True when it closed a period: PeriodSummary() then tells it.
  bool Frame(double now, double workSeconds);
  const Summary& PeriodSummary() const { return _period; }
  // "59.8 fps, 0.5% of frames over 16.7 ms, over 10.0 s"
  std::string PeriodLine() const;
  // The last whole second, for the screen's corner: "60 fps".
  const std::string& CornerText() const { return _corner; }

 private:
  struct Window {
    double start = -1;
    int frames = 0;
    int over = 0;
  };
  static Summary Close(const Window& w, double now);
  double _periodSeconds, _budget;
  Window _long, _short;
  Summary _period;
  std::string _corner;
};

}  // namespace kb
