// Loudness as a player's device hears it: integrated loudness over gated 400 ms blocks of
// K-weighted power, and the true peak between the samples, found at four times the sample rate.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace synth {

// One vector a channel, all of one length.
using Channels = std::vector<std::vector<float>>;

struct Reading {
    std::optional<double> integrated;  // LUFS; none when no full block is heard
    double loudestBlock;  // LUFS over the loudest 400 ms, short sounds padded with rest
    double truePeak;      // dBTP
    double samplePeak;    // dBFS
    double centre;        // Hz: where the sound's power sits, on average
};

Reading measure(const Channels& channels, int rate);

// The parts of a reading on their own, for a sound that is still being made.
std::optional<double> integratedLoudness(const Channels& channels, int rate);
double truePeak(const Channels& channels);  // dBTP

// For every sample, the highest the sound rises between it and the next one.
std::vector<float> heightsBetween(const std::vector<float>& channel);

struct Recording {
    Channels channels;
    int rate = 0;
};

// Decodes a file as the game's players do. Throws if it is no sound.
Recording readRecording(const std::filesystem::path& file);

}  // namespace synth
