-- wrk script: the request the interface's client sends, with its headers and body from env.
wrk.method = os.getenv("BENCH_METHOD") or "GET"
wrk.body = os.getenv("BENCH_BODY")
wrk.headers["apikey"] = os.getenv("BENCH_APIKEY")
wrk.headers["Accept-Profile"] = "dovrane"
wrk.headers["Content-Profile"] = "dovrane"
wrk.headers["Content-Type"] = "application/json"
local token = os.getenv("BENCH_TOKEN")
if token and token ~= "" then wrk.headers["Authorization"] = "Bearer " .. token end
local prefer = os.getenv("BENCH_PREFER")
if prefer and prefer ~= "" then wrk.headers["Prefer"] = prefer end

local failures = 0
response = function(status)
  if status >= 300 then failures = failures + 1 end
end
done = function(summary)
  io.stderr:write(string.format("non-2xx answers: %d\n", failures))
end
