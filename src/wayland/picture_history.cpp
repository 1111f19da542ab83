/*
 * Works out which steps make up a picture and looks its number up under the key they form.
 * KeyAfter only predicts, while Became records what was drawn; both use StepsAfter, so a
 * prediction matches the later record.
 */
#include "picture_history.h"

#include <algorithm>

namespace {

std::string KeyOf(const std::vector<std::string>& steps) {
    std::string key;
    // The separator keeps "a", "bc" apart from "ab", "c".
    for (const std::string& step : steps) key += step + '\x1d';
    return key;
}

}  // namespace

std::vector<std::string> PictureHistory::StepsAfter(const std::string& step, bool keepPicture) const {
    std::vector<std::string> steps;
    if (keepPicture) {
        if (!known_) return {};
        steps = latest_;
        // Steps A, B followed by A again become B, A.
        steps.erase(std::remove(steps.begin(), steps.end(), step), steps.end());
    }
    // An empty list means unknown, and its empty key is never stored, so Of gives Unknown for it.
    if (steps.size() >= MaxSteps) return {};
    steps.push_back(step);
    return steps;
}

std::string PictureHistory::KeyAfter(const std::string& step, bool keepPicture) const {
    return KeyOf(StepsAfter(step, keepPicture));
}

PictureHistory::Picture PictureHistory::Of(const std::string& key) const {
    const auto known = pictures_.find(key);
    return known == pictures_.end() ? Unknown : known->second;
}

const std::set<PictureHistory::Picture>& PictureHistory::GivenBy(const std::string& step) const {
    static const std::set<Picture> none;
    const auto known = givenBy_.find(step);
    return known == givenBy_.end() ? none : known->second;
}

void PictureHistory::Became(const std::string& step, bool keepPicture, Picture picture) {
    // Computed from the former latest_ and known_, so it comes before known_ is set.
    latest_ = StepsAfter(step, keepPicture);
    known_ = !latest_.empty();
    if (!known_) return;
    // Emptied before the new entry goes in, so the latest picture stays findable.
    if (pictures_.size() >= MaxPictures) {
        pictures_.clear();
        givenBy_.clear();
    }
    pictures_[KeyOf(latest_)] = picture;
    givenBy_[step].insert(picture);
}

void PictureHistory::Lose() {
    // The next step that covers everything makes the picture known again.
    known_ = false;
    latest_.clear();
}

void PictureHistory::Forget() {
    Lose();
    pictures_.clear();
    givenBy_.clear();
}
