// The one message loop helper: the stand-in host's main loop and the tests
// pump the calling thread's queue with it.
#pragma once

#include <chrono>
#include <functional>

// Dispatches the calling thread's messages (sends and posts) until done()
// answers true or timeout has passed, and returns done()'s last answer.
// done() is asked after every message and at least every millisecond, so it
// may also watch state that other threads change. A WM_QUIT ends the pump
// early and stays in the queue for the caller's own loop. A zero timeout
// handles what is waiting and returns.
bool PumpMessagesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
