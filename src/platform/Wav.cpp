/*
 * Reads the header of a WAV file and writes silent ones through libsndfile. The silence goes to a
 * ".part" file beside the target, which takes the target's place only once the full number of
 * frames is written.
 */
#include "platform/Wav.h"

#include <sndfile.h>

#include <QFile>
#include <vector>

#include "platform/AppError.h"

namespace orv::wav {

bool probe(const QString& path, Info* info) {
    SF_INFO sfi{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &sfi);
    if (!f) return false;
    // libsndfile opens many other sound formats too, so a successful open alone does not make it a
    // WAV file.
    const bool isWav =
        (sfi.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV || (sfi.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAVEX;
    sf_close(f);
    if (!isWav) return false;
    if (info) *info = {sfi.samplerate, sfi.channels, sfi.frames};
    return true;
}

void writeSilence(const QString& path, double seconds, int sampleRate, int channels) {
    SF_INFO sfi{};
    sfi.samplerate = sampleRate;
    sfi.channels = channels;
    sfi.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const QString tmp = path + QStringLiteral(".part");
    SNDFILE* f = sf_open(QFile::encodeName(tmp).constData(), SFM_WRITE, &sfi);
    if (!f) throw AppError(err::PermissionDenied, QStringLiteral("Sound"), QStringLiteral("Cannot write %1").arg(path));
    const sf_count_t frames = sf_count_t(seconds * sampleRate);
    std::vector<short> zeros(size_t(frames * channels), 0);
    const sf_count_t written = sf_writef_short(f, zeros.data(), frames);
    sf_close(f);
    // QFile::rename does not overwrite, so an existing target has to go first; a target that was
    // not there is no error.
    if (written != frames || !(QFile::remove(path) || !QFile::exists(path)) || !QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        throw AppError(err::PermissionDenied, QStringLiteral("Sound"), QStringLiteral("Cannot write %1").arg(path));
    }
}

}  // namespace orv::wav
