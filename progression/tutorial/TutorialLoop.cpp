/*
 * Repeats a callback for ever as a looping tween sequence; a new Start first kills the one before
 * it.
 */
#include "progression/tutorial/TutorialLoop.h"

#include "platform/tween/Tweens.h"

void TutorialLoop::Start(float interval, std::function<void()> check, bool checkFirst) {
    Stop();
    loop = platform::Tweens::NewSequence();
    if (checkFirst) loop.AppendCallback(std::move(check)).AppendInterval(interval);
    else loop.AppendInterval(interval).AppendCallback(std::move(check));
    loop.SetLoops(-1);
}
