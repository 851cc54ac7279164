/*
 * Opens a JACK client with one input port and appends each block that JACK delivers to a buffer,
 * which Heard copies out under the mutex shared with the process callback.
 */
#include "JackListener.h"

#include <jack/jack.h>

namespace an1x::test {

JackListener::JackListener(std::string name) {
    jack_status_t status{};
    client_ = jack_client_open(name.c_str(), JackNoStartServer, &status);
    if (!client_) {
        failure_ = "no JACK server";
        return;
    }
    rate_ = static_cast<int>(jack_get_sample_rate(client_));
    in_ = jack_port_register(client_, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    // The callback is set before activation, as JACK requires. A nonzero result means failure; the
    // client then stays open until the destructor closes it.
    if (!in_ || jack_set_process_callback(client_, &JackListener::Process, this) ||
        jack_activate(client_))
        failure_ = "the listener's port cannot be made";
}

JackListener::~JackListener() {
    if (client_) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}

std::vector<float> JackListener::Heard() {
    const std::lock_guard lock(mutex_);
    return heard_;
}

int JackListener::Process(unsigned frames, void* self) {
    auto& listener = *static_cast<JackListener*>(self);
    const auto* samples = static_cast<const float*>(jack_port_get_buffer(listener.in_, frames));
    const std::lock_guard lock(listener.mutex_);
    listener.heard_.insert(listener.heard_.end(), samples, samples + frames);
    return 0;
}

} // namespace an1x::test
