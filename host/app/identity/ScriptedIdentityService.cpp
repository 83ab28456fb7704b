/*
 * Plays the identity service from a script. Connect enters a connection, SetCallback gives it a
 * callback, and StartFetch picks how the fetch ends; each way that does end leads to EndFetch,
 * which updates the sign-in state and calls back. One mutex guards the script, connections,
 * waiting fetches and threads. Callbacks run after it is released, because they may call the
 * service again and the mutex cannot be locked twice by one thread.
 */
#include "host/app/identity/ScriptedIdentityService.h"

ScriptedIdentityService::~ScriptedIdentityService() { JoinThreads(); }

void ScriptedIdentityService::SetScript(const IdentityScript& script) {
  std::vector<boost::shared_ptr<ZelosTokenStatusCallback>> told;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    // Only the step from signed out to signed in is told. Setting a second signed-in script, say
    // with a new token, calls nobody.
    const bool signingIn = !fScript.signedIn && script.signedIn;
    fScript = script;
    UpdateSignInStates();
    if (signingIn)
      for (const auto& c : fConnections) told.push_back(c.second);
  }
  // A sign-in brings a token, as a fetch that ended with 0 does.
  for (const auto& callback : told)
    if (callback && *callback) (*callback)(kZelosStatusOK);
}

IdentityScript ScriptedIdentityService::Script() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return fScript;
}

void ScriptedIdentityService::SetToken(const std::string& token) {
  std::lock_guard<std::mutex> lock(fMutex);
  fScript.token = token;
}

int ScriptedIdentityService::FetchCount() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return fFetches;
}

void ScriptedIdentityService::UpdateSignInStates() {
  for (auto& c : fConnections) c.first->fSignInState = fScript.signedIn ? 1 : 0;
}

void ScriptedIdentityService::Connect(FvZelosConnection* connection) {
  std::lock_guard<std::mutex> lock(fMutex);
  // A new connection gets an empty callback; one entered before keeps the callback it has.
  fConnections[connection];
  connection->fSignInState = fScript.signedIn ? 1 : 0;
}

void ScriptedIdentityService::Disconnect(FvZelosConnection* connection) {
  {
    std::lock_guard<std::mutex> lock(fMutex);
    fConnections.erase(connection);
    for (auto it = fWaiting.begin(); it != fWaiting.end();)
      it = it->connection == connection ? fWaiting.erase(it) : std::next(it);
  }
  // A delivery under way may still name the connection: it ends before the connection goes.
  JoinThreads();
}

void ScriptedIdentityService::SetCallback(FvZelosConnection* connection,
                                          const boost::shared_ptr<ZelosTokenStatusCallback>& callback) {
  bool signedIn = false;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    auto it = fConnections.find(connection);
    if (it == fConnections.end()) return;
    it->second = callback;
    signedIn = fScript.signedIn;
  }
  // The state at registration: a signed-in user's token is ready.
  if (signedIn && callback && *callback) (*callback)(kZelosStatusOK);
}

ZELOS_STATUS ScriptedIdentityService::StartFetch(FvZelosConnection* connection) {
  IdentityScript script;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    // A refused start is not counted and never reaches the callback; the caller learns of it from
    // the answer alone.
    if (fScript.fetchStart != kZelosStatusOK) return fScript.fetchStart;
    ++fFetches;
    script = fScript;
    if (script.delivery == FetchDelivery::kOnWord) fWaiting.push_back({connection, script.fetchEnd});
    // The end status is copied into the thread, so a later SetScript does not change it. The new
    // thread waits in EndFetch until this block gives up the lock.
    if (script.delivery == FetchDelivery::kOtherThread)
      fThreads.emplace_back([this, connection, status = script.fetchEnd] { EndFetch(connection, status); });
  }
  if (script.delivery == FetchDelivery::kAtOnce) EndFetch(connection, script.fetchEnd);
  return kZelosStatusOK;
}

void ScriptedIdentityService::EndFetch(FvZelosConnection* connection, ZELOS_STATUS status) {
  boost::shared_ptr<ZelosTokenStatusCallback> callback;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    auto it = fConnections.find(connection);
    // The connection left before its fetch ended: the result is dropped, and even a status of 0
    // signs nobody in.
    if (it == fConnections.end()) return;
    callback = it->second;
    if (status == kZelosStatusOK) {
      fScript.signedIn = true;
      UpdateSignInStates();
    }
  }
  if (callback && *callback) (*callback)(status);
}

int ScriptedIdentityService::EndWaitingFetches() {
  std::vector<Waiting> waiting;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    // The list is taken whole, so a fetch started by one of these callbacks waits for the next
    // call and is not counted in this one.
    waiting.swap(fWaiting);
  }
  for (const Waiting& w : waiting) EndFetch(w.connection, w.status);
  return static_cast<int>(waiting.size());
}

void ScriptedIdentityService::JoinThreads() {
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    threads.swap(fThreads);
  }
  // A callback on a delivery thread may disconnect and so arrive here on that very thread, which
  // cannot join itself.
  for (std::thread& t : threads)
    if (t.get_id() != std::this_thread::get_id()) t.join();
    else t.detach();
}

std::string ScriptedIdentityService::AccessToken() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fScript.token;
}

bool ScriptedIdentityService::LastUserValid() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fScript.signedIn;
}

bool ScriptedIdentityService::EnterpriseID() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fScript.enterprise;
}
