#include "engine/audio/audio_source.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>
#include <sndfile.h>

#include "engine/core/static.h"
#include "engine/host/application.h"
#include "engine/host/host.h"
#include "engine/storage/resources.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

template <class T>
bool IsReady(const std::future<T>& result) {
    return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<short> ReadSamples(const SoundFile& file, const SF_INFO& format) {
    std::vector<short> samples(format.frames * format.channels);
    samples.resize(sf_readf_short(file.get(), samples.data(), format.frames) * format.channels);
    return samples;
}

using Samples = std::vector<short>;

/// Decodes clips on a few threads of its own. Each thread costs a stack and a heap arena, which a memory limit may not
/// allow; without any, a clip is decoded on the calling thread.
class Decoder {
public:
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// What has not begun is dropped.
    ~Decoder() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            waiting_.clear();
        }
        woken_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

    std::future<Samples> Decode(SoundFile file, const SF_INFO& format) {
        std::packaged_task<Samples()> task([file = std::move(file), format] { return ReadSamples(file, format); });
        std::future<Samples> samples = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(task));
        }
        if (workers_.size() < kThreads) {
            try {
                workers_.emplace_back(&Decoder::Work, this, Waits::ForMore);
            } catch (const std::system_error&) {
                // Those there are, or this thread, do the work.
            }
        }
        if (workers_.empty()) {
            Work(Waits::Never);
        } else {
            woken_.notify_one();
        }
        return samples;
    }

private:
    /// Enough to have every clip ready in the first second.
    static constexpr std::size_t kThreads = 2;

    /// A worker waits for more once it has run what is waiting; the calling thread returns.
    enum class Waits { ForMore, Never };

    void Work(Waits waits) {
        std::unique_lock lock(mutex_);
        while (true) {
            if (waits == Waits::ForMore) woken_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_ || waiting_.empty()) return;
            std::packaged_task<Samples()> task = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<std::packaged_task<Samples()>> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card, OpenAL and ALSA would fill the terminal with what our log says in one line. Setting
/// ALSOFT_LOGLEVEL lets them speak.
void QuietenSoundLibraries() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Looked up, as OpenAL loads ALSA only where there is one.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

/// The sound device. It is opened in the background, as a sound server can take long to answer.
class Speaker {
public:
    Speaker() {
        if (!Application::CurrentHost().WantsSound()) return;
        QuietenSoundLibraries();
        try {
            opening_ = std::async(std::launch::async, alcOpenDevice, nullptr);
        } catch (const std::system_error&) {
            // No thread can be had, so this one waits for the device.
            std::promise<ALCdevice*> opened;
            opened.set_value(alcOpenDevice(nullptr));
            opening_ = opened.get_future();
        }
    }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    ~Speaker() {
        if (opening_.valid()) device_ = opening_.get();
        if (context_) {
            alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    [[nodiscard]] bool IsOpen() {
        if (IsReady(opening_)) {
            device_ = opening_.get();
            if (device_) context_ = alcCreateContext(device_, nullptr);
            if (!context_ || !alcMakeContextCurrent(context_)) Log::Info("No sound device: playing silently");
        }
        return context_ != nullptr;
    }

    ALuint Upload(const std::vector<short>& samples, const SF_INFO& format) {
        ALuint& buffer = buffers_.emplace_back();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(short)), format.samplerate);
        return buffer;
    }

private:
    std::future<ALCdevice*> opening_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<ALuint> buffers_;
};

Static<Speaker> speaker;
Static<Decoder> decoder;
Static<std::map<std::string, AudioClip, std::less<>>> clips;

}  // namespace

struct AudioClip::Data {
    std::string path;
    SF_INFO format{};
    float length = 0;
    std::future<std::vector<short>> decoding;
    ALuint buffer = 0;
};

AudioClip AudioClip::Load(std::string_view path) {
    AudioClip& clip = (*clips)[std::string(path)];
    if (clip) return clip;

    clip.data_ = std::make_shared<Data>();
    Data& data = *clip.data_;
    data.path = path;
    SoundFile file(sf_open(Resources::FileOf(path, ".ogg").c_str(), SFM_READ, &data.format), sf_close);
    if (!file || data.format.channels > 2 || data.format.frames == SF_COUNT_MAX) {
        Log::Error("Cannot read the sound {}.ogg: {}", path, file ? "cut off, or not mono or stereo" : sf_strerror({}));
        return clip;
    }
    data.length = static_cast<float>(data.format.frames) / static_cast<float>(data.format.samplerate);
    if (Application::CurrentHost().WantsSound()) {
        data.decoding = decoder->Decode(std::move(file), data.format);
    }
    return clip;
}

float AudioClip::Length() const {
    return data_ ? data_->length : 0;
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    playing_ = true;
    position_ = 0;
    Application::CurrentHost().OnSoundPlayed(clip.data_->path, volume, pitch);
    Sound();
}

void AudioSource::Stop() {
    playing_ = false;
    if (voice_) alSourceStop(voice_);
    voiceStarted_ = false;
}

void AudioSource::OnLayout() {
    if (!playing_) return;
    position_ += Time::UnscaledDeltaTime() * pitch;
    if (position_ >= clip.Length()) {
        // The voice is left to play out, so that a frame's rounding never cuts a sound's tail.
        playing_ = loop && clip.Length() > 0;
        if (!playing_) return;
        position_ = std::fmod(position_, clip.Length());
    }
    Sound();
}

void AudioSource::OnDestroy() {
    if (voice_) alDeleteSources(1, &voice_);
}

void AudioSource::OnApplicationPause(bool paused) {
    if (!voiceStarted_) return;
    if (paused) return alSourcePause(voice_);
    // A voice that had run out would start again from the beginning.
    ALint state = AL_STOPPED;
    alGetSourcei(voice_, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(voice_);
}

void AudioSource::Sound() {
    if (Application::IsPaused() || !speaker->IsOpen()) return;
    AudioClip::Data& data = *clip.data_;
    if (IsReady(data.decoding)) data.buffer = speaker->Upload(data.decoding.get(), data.format);
    if (!data.buffer) return;

    if (!voice_) alGenSources(1, &voice_);
    alSourcef(voice_, AL_GAIN, volume);
    alSourcef(voice_, AL_PITCH, pitch);
    alSourcei(voice_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    if (std::exchange(voiceStarted_, true)) return;
    alSourcei(voice_, AL_BUFFER, static_cast<ALint>(data.buffer));
    alSourcef(voice_, AL_SEC_OFFSET, position_);
    alSourcePlay(voice_);
}

}  // namespace engine
