// The routes of the API and the site on one cpp-httplib server.
#include "tools/hall/hall_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <exception>
#include <thread>

#include "tools/hall/answers.h"
#include "tools/hall/hall_reading.h"
#include "tools/hall/run_sending.h"
#include "tools/hall/static_site.h"

namespace {

// Threads beyond the verifiers and the sends waiting for them, for the
// table and the site.
int ReadingThreads() {
  return std::max(8, static_cast<int>(std::thread::hardware_concurrency()));
}

// The answer to a request the routes left without one, or the server
// refused before a route saw it (a body over the limit).
void AnswerUnanswered(const HallSettings& settings, const httplib::Request& request,
                      httplib::Response& response) {
  if (!response.body.empty()) return;
  switch (response.status) {
    case 413:
      return AnswerError(
          response, 413, "too large",
          "the body is over the limit of " + std::to_string(settings.bodyLimit) + " bytes");
    case 404:
      return AnswerError(response, 404, "not found", "no such thing: " + request.path);
    case 405:
      return AnswerError(response, 405, "bad request", "not a method " + request.path + " takes");
    default:
      return AnswerError(response, response.status, "bad request", "not a request the hall reads");
  }
}

}  // namespace

std::string ServeHall(const HallSettings& settings, HallStore& store,
                      const std::function<void(int port)>& listening) {
  httplib::Server server;
  const int threads = settings.verifiers + settings.queue + ReadingThreads();
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  // A Content-Length over the limit is refused before the body is read; a
  // body without one is counted as it comes (RunSending).
  server.set_payload_max_length(static_cast<std::size_t>(settings.bodyLimit));
  // An answer goes out as its headers, then its body: with Nagle's wait the
  // body sits until the asker acknowledges the headers, 40 ms on Linux.
  server.set_tcp_nodelay(true);

  RunSending sending(settings, store);
  const StaticSite site(settings.site);
  server.Get("/api/hall", [&settings](const httplib::Request&, httplib::Response& response) {
    AnswerHall(settings, response);
  });
  server.Get("/api/table", [&store](const httplib::Request& request, httplib::Response& response) {
    AnswerTable(store, request, response);
  });
  server.Get("/api/recordings/([^/]+)",
             [&store](const httplib::Request& request, httplib::Response& response) {
               AnswerRecording(store, request, response);
             });
  server.Post("/api/runs", [&sending](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& body) {
    sending.Answer(request, response, body);
  });
  server.Get("/.*", [&site](const httplib::Request& request, httplib::Response& response) {
    site.Answer(request, response);
  });
  server.set_error_handler(
      [&settings](const httplib::Request& request, httplib::Response& response) {
        AnswerUnanswered(settings, request, response);
      });
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr failure) {
        std::string what = "an unexpected fault";
        try {
          std::rethrow_exception(failure);
        } catch (const std::exception& error) {
          what = error.what();
        } catch (...) {
        }
        AnswerError(response, 500, "internal", what);
      });
  // The library listens with a backlog of 5: a burst of sends beyond it is
  // reset before a thread sees it. The socket is kept to listen again with
  // the system's longest queue.
  socket_t listening_socket = INVALID_SOCKET;
  server.set_socket_options([&listening_socket](socket_t socket) {
    httplib::default_socket_options(socket);
    listening_socket = socket;
  });
  const int port = settings.port == 0
                       ? server.bind_to_any_port(settings.listen)
                       : (server.bind_to_port(settings.listen, settings.port) ? settings.port : -1);
  if (port < 0) {
    return "cannot listen on " + settings.listen + ":" + std::to_string(settings.port);
  }
  if (::listen(listening_socket, SOMAXCONN) != 0) {
    return "cannot widen the queue of " + settings.listen + ":" + std::to_string(port);
  }
  listening(port);
  if (!server.listen_after_bind()) return "the listening stopped";
  return {};
}
