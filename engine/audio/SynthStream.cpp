/*
 * Plays a sound in pieces, without rendering it whole first. The constructor builds a list of
 * starts sorted by sample, and Read cuts its request into runs that end at the next start, opening
 * voices with Sound and mixing them with Run. The position, the next start and the sounding voices
 * must agree; Seek rebuilds all three when a read does not continue the last one.
 */
#include "engine/audio/SynthStream.h"

#include <algorithm>

namespace engine {

// Beds are not played below, so a sound with one is refused.
bool SynthStream::CanPlay(const SoundDefinition& def) {
    const detail::SynthScore score = detail::SynthScore::Of(def);
    if (!score.beds.empty() || score.frames == 0) return false;
    return !def.loop || std::all_of(score.events.begin(), score.events.end(), [&score](const auto& event) {
        return detail::SynthFrames(event.first.AudibleSeconds()) <= score.frames;
    });
}

SynthStream::SynthStream(const SoundDefinition& def) : score_(detail::SynthScore::Of(def)), scratch_(kBlock) {
    const size_t n = score_.frames;
    for (size_t voice = 0; voice < score_.events.size(); ++voice) {
        audible_.push_back(detail::SynthFrames(score_.events[voice].first.AudibleSeconds()));
        for (double start : score_.events[voice].second) {
            size_t at = detail::SynthFrames(start);
            if (score_.loop && n > 0) at %= n;
            if (at < n) starts_.push_back({at, voice});
        }
    }
    std::stable_sort(starts_.begin(), starts_.end(), [](const Start& a, const Start& b) { return a.at < b.at; });
    // No voice is heard longer than the loop, so each start sounds at most once at a time.
    sounding_.reserve(starts_.size());
    // In a loop this also opens voices that ring over the seam, so the first pass already has
    // their tails.
    Seek(0);
}

void SynthStream::Sound(size_t voice, size_t offset) {
    sounding_.push_back({detail::VoiceRenderer(score_.events[voice].first, 0), audible_[voice] - offset});
    // Renders and discards the skipped part to bring the renderer to `offset`, which must be below
    // the audible length.
    for (size_t done = 0; done < offset;) {
        const size_t run = std::min(kBlock, offset - done);
        sounding_.back().renderer.Render(scratch_.data(), run);
        done += run;
    }
}

void SynthStream::Seek(size_t position) {
    sounding_.clear();
    pos_ = position;
    next_ = static_cast<size_t>(std::lower_bound(starts_.begin(), starts_.end(), position,
                                                 [](const Start& s, size_t at) { return s.at < at; }) -
                                starts_.begin());
    // With a loop of 1000 frames, a voice starting at 900 and heard for 300 is 150 in at position
    // 50. A start exactly at `position` is left for Read to open.
    for (const Start& s : starts_) {
        // Sounding since this pass began, or still ringing from the last pass of a loop.
        size_t offset = s.at < position ? position - s.at : score_.loop ? position + score_.frames - s.at : audible_[s.voice];
        if (offset < audible_[s.voice]) Sound(s.voice, offset);
    }
}

void SynthStream::Run(float* out, size_t count) {
    std::fill(out, out + count, 0.0f);
    for (size_t i = 0; i < sounding_.size();) {
        Sounding& s = sounding_[i];
        const size_t run = std::min(count, s.left);
        s.renderer.Render(scratch_.data(), run);
        for (size_t k = 0; k < run; ++k) out[k] += scratch_[k];
        s.left -= run;
        if (s.left > 0) {
            ++i;
        } else {
            // The last voice takes the finished one's place, so `i` stays put to render it next.
            std::swap(s, sounding_.back());
            sounding_.pop_back();
        }
    }
    for (size_t k = 0; k < count; ++k) out[k] = score_.Level(pos_ + k, out[k]);
}

void SynthStream::Read(size_t position, float* out, size_t count) {
    const size_t n = score_.frames;
    if (score_.loop && n > 0) position %= n;
    if (position != pos_) Seek(position);
    while (count > 0) {
        if (pos_ >= n) {  // past the end of a sound that does not loop
            std::fill(out, out + count, 0.0f);
            return;
        }
        while (next_ < starts_.size() && starts_[next_].at == pos_) Sound(starts_[next_++].voice, 0);
        // Starts at pos_ were taken above, so the run is at least one sample.
        size_t run = std::min({count, kBlock, n - pos_});
        if (next_ < starts_.size()) run = std::min(run, starts_[next_].at - pos_);
        Run(out, run);
        out += run;
        count -= run;
        pos_ += run;
        // Sounding voices are kept, so their tails carry into the next pass.
        if (pos_ == n && score_.loop) {
            pos_ = 0;
            next_ = 0;
        }
    }
}

}  // namespace engine
