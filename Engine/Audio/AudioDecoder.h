#pragma once
// AudioDecoder: reads one stream of interleaved float frames from a clip's encoded data, in order,
// and can jump to any frame. Opened by AudioStreamData::Open; used by one thread at a time (the
// main one, which fills the play streams), never by the mixer.

namespace Engine {

class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;
    /// Decodes up to `frames` frames into `out` (frames x channels floats); gives the count
    /// written, 0 at the end of the data or on a decoding error.
    virtual int Read(float* out, int frames) = 0;
    /// Makes the next Read start at `frame`; false (position unspecified) when it cannot.
    virtual bool Seek(int frame) = 0;
};

}  // namespace Engine
