// The host's exit question: a veil over everything and a panel with a picture of the way
// out and a question mark, the question in words for a grown-up, a big "stay" button and
// a smaller "leave" button. On its own canvas above every scene and the parent gate.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// "ExitQuestion" (canvas root with ExitQuestion) holding "Panel" (hidden until asked) with
// "Body/Picture", "Body/Question", "Body/StayButton" and "Body/LeaveButton".
engine::GameObject* ExitQuestionPanel();

}  // namespace content
