#pragma once

// A fault in the process (in the viewer or in a control under it) ends the test binary at once
// with a line on stderr that names the fault and what the test was doing, instead of waiting for
// a debugger to attach until the run's timeout.
void FailFastOnCrash();

// What the test is doing now, for the line above; the text must outlive the next call.
void NoteActivity(const char* activity);
