#pragma once
// The key-value preference store that holds the player's progress: 32-bit integers and texts.
// Reads see the last write at once; the back end decides when writes become durable.
#include <string>

namespace kb {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // A key stored with the other type reads as missing (the fallback).
  virtual int GetInt(const std::string& key, int fallback = 0) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every write so far durable now.
  virtual void Save() = 0;
  // Ends the frame's batch of writes: they survive a killed process from here on. Back ends
  // that write through at once need nothing more than Save.
  virtual void Commit() { Save(); }
  // A quiet moment (a level's end): besides committing, back ends with a journal fold it into
  // the file here, so it never grows until it fills the disk.
  virtual void Checkpoint() { Commit(); }

  // Why progress does not reach the disk at the moment; the game tells the player once.
  enum class WriteProblem { None, DiskFull, NotWritable };
  virtual WriteProblem Problem() const { return WriteProblem::None; }
};

}  // namespace kb
