// Every cloud client implementation with a registration record, one per line
// (included by the module's AnchorImplementationRegistrations).
IMPLEMENTATION_ANCHOR(ChromoraConnectionCache)
IMPLEMENTATION_ANCHOR(ChromoraZelosIdleTask)
IMPLEMENTATION_ANCHOR(ChromoraConnectionStartupShutdown)
IMPLEMENTATION_ANCHOR(Chromora)
