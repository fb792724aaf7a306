#pragma once
// What the piggy bank asks of the home screen, which implements it: show the bank's new filling,
// and start its idle animations again when the popup closes. With no home screen around (the
// popup shown on its own) the popup does without.
namespace kb {

class PiggyBankHost {
 public:
  virtual ~PiggyBankHost() = default;
  virtual void UpdateProgressPicky() = 0;
  virtual void ClosePiggyBank() = 0;

  // The running engine's host, or null.
  static PiggyBankHost* Current();
};

}  // namespace kb
