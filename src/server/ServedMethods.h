// The method table of the sector server over xmlrpc-c: kill, the ExampleService methods and the
// time probe, each refusing a call that does not carry the shared secret before it does anything
// (SectorHttpServer refuses such requests already; this is the second check). system.multicall is
// xmlrpc-c's own; it hands each inner call the enclosing request's call information, so every inner
// call checks the same Authorization header. Introspection (listMethods, methodSignature,
// methodHelp) is disabled and system.shutdown is left without a handler, so they answer with a
// fault; the remaining built-in names answer only requests that carry the secret.
#pragma once

#include <memory>
#include <string>

#include <xmlrpc-c/registry.hpp>

class ExampleService;

// Registers kill, which sets quit. quit and secret must outlive the registry.
void registerKill(xmlrpc_c::registry& registry, bool& quit, const std::string& secret);
// Registers the service's methods and the time probe, and disables introspection. The service and
// the secret must outlive the registry.
void registerServedMethods(xmlrpc_c::registry& registry, ExampleService& service, const std::string& secret);
