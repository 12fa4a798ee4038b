#pragma once
// The doctor of the settings and rating popups peeks in from below the panel's edge.
namespace engine {
class Transform;
}

void SlideDoctorIn(engine::Transform& doctor);
