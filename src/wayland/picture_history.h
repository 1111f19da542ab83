#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the drawing steps gave. A picture is known by its key: the steps
// drawn since the picture was last all covered, in the order they were last
// drawn (a step drawn again moves to the end). Each picture that went to a
// buffer has a number, so a page that comes back, such as a blink phase, is
// known before it is drawn. Text overlaid on itself does not give the same
// pixels on every pass (its antialiased edges build up), so a phase shown
// again is the one drawn the first time the key came, which differs from a
// fresh drawing in those edge pixels only. The numbers are never used twice;
// the keys are forgotten when the pictures' size changes, and when they have
// grown past a bound (screens that never repeat, such as clocks, would
// otherwise add to them for ever).
class PictureHistory {
public:
    using Picture = std::uint64_t;
    static constexpr Picture Unknown = 0;
    static constexpr std::size_t MaxPictures = 64, MaxSteps = 32;

    // The key of the picture the step gives, drawn on the latest picture
    // (keepPicture) or covering all of it; empty when it cannot be known.
    std::string KeyAfter(const std::string& step, bool keepPicture) const;
    // The number of the picture with that key, or Unknown.
    Picture Of(const std::string& key) const;
    // The pictures the step has given, whatever they were drawn on.
    const std::set<Picture>& GivenBy(const std::string& step) const;
    Picture NewPicture() { return ++last_; }
    // The step made the latest picture, numbered `picture`.
    void Became(const std::string& step, bool keepPicture, Picture picture);
    // What the latest picture is cannot be known (a step was not drawn).
    void Lose();
    void Forget();

private:
    std::vector<std::string> StepsAfter(const std::string& step, bool keepPicture) const;

    Picture last_ = Unknown;
    bool known_ = false;
    std::vector<std::string> latest_;  // the latest picture's steps
    std::map<std::string, Picture> pictures_;
    std::map<std::string, std::set<Picture>> givenBy_;
};
