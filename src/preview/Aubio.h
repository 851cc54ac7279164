/*
 * Owns aubio's C objects through unique_ptr: the delete function is a template argument, so each
 * pointer type frees with the one function that matches its object.
 */
#pragma once

#include <aubio/aubio.h>
#include <memory>

namespace an1x::preview {

// aubio's objects, each freed by its own delete function.
template <typename T, void (*Delete)(T*)> struct AubioDeleter {
    void operator()(T* object) const {
        if (object != nullptr)
            Delete(object);
    }
};
// Test the pointer before use, since a new_ function can return null.
template <typename T, void (*Delete)(T*)>
using AubioPtr = std::unique_ptr<T, AubioDeleter<T, Delete>>;

using FloatVector = AubioPtr<fvec_t, del_fvec>;
using ComplexVector = AubioPtr<cvec_t, del_cvec>;
using Mfcc = AubioPtr<aubio_mfcc_t, del_aubio_mfcc>;
using PitchTracker = AubioPtr<aubio_pitch_t, del_aubio_pitch>;
using OnsetDetector = AubioPtr<aubio_onset_t, del_aubio_onset>;

} // namespace an1x::preview
