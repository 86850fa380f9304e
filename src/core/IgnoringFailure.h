#pragma once

// Runs one best-effort step: when it fails, whatever it was setting stays as it was and the
// caller goes on with its next step. The program's loads, fillers and captioning are made of
// such steps, so one failing control never stops the rest.
template <class Step> void ignoringFailure(Step&& step)
{
    try {
        step();
    } catch (...) {
    }
}
