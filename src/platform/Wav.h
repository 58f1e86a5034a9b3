#pragma once

#include <QString>

namespace orv::wav {

struct Info {
    int sampleRate = 0;
    int channels = 0;
    qint64 frames = 0;
    double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// Reads the header of a WAV file; false when the file is missing or not a
// WAV file that can be read.
bool probe(const QString& path, Info* info = nullptr);

// Writes a silent 16-bit PCM WAV file of `seconds` length (the blank
// recording template). Raises AppError 70 when it cannot be written.
void writeSilence(const QString& path, double seconds, int sampleRate = 22050, int channels = 1);

}  // namespace orv::wav
