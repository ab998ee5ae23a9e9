#!/usr/bin/env python3
"""A client of the sector server built only on Python's standard library, so the server is
checked against an XML-RPC implementation that is not ours.

    rpc_client.py call URL METHOD [PARAMS_JSON]
        One call through xmlrpc.client. PARAMS_JSON is a JSON array; {"$bytes": BASE64} stands for
        a base64 (Binary) value, {"$int": N} forces an XML-RPC int. Credentials go in the URL
        (http://user:secret@127.0.0.1:PORT/RPC2).
    rpc_client.py raw URL BODY_FILE
        POSTs the file's bytes as they are (text/xml).
    rpc_client.py huge URL LENGTH
        POSTs headers announcing LENGTH bytes of body and a few bytes of it, then reads the answer.
    rpc_client.py batch
        Reads a JSON array of requests from standard input, each {"op": "call", "url", "method",
        "params"}, {"op": "raw", "url", "body_b64"[, "http_method"]} or {"op": "huge", "url",
        "length"[, "send", "pause"]}, runs them in order and prints a JSON array of their answers.
        A raw request uses another HTTP method than POST when told. A huge request sends "send"
        bytes of its body (the first few bytes of a call by default), after a pause of "pause"
        seconds once the headers are sent (none by default); the answer is read to its end.

Prints one JSON object: {"result": ...}, {"fault": {"code": N, "string": S}}, {"http_error": STATUS}
or {"connection_error": TEXT}. Results map base64 to {"$bytes": BASE64} and times to
{"$datetime": TEXT}.
"""
import base64
import http.client
import json
import socket
import sys
import time
import urllib.parse
import xmlrpc.client

TIMEOUT_SECONDS = 60


class TimeoutTransport(xmlrpc.client.Transport):
    def make_connection(self, host):
        conn = super().make_connection(host)
        conn.timeout = TIMEOUT_SECONDS
        return conn


def to_wire(v):
    if isinstance(v, dict) and set(v) == {"$bytes"}:
        return xmlrpc.client.Binary(base64.b64decode(v["$bytes"]))
    if isinstance(v, dict) and set(v) == {"$int"}:
        return int(v["$int"])
    if isinstance(v, list):
        return [to_wire(x) for x in v]
    if isinstance(v, dict):
        return {k: to_wire(x) for k, x in v.items()}
    return v


def from_wire(v):
    if isinstance(v, xmlrpc.client.Binary):
        return {"$bytes": base64.b64encode(v.data).decode("ascii")}
    if isinstance(v, xmlrpc.client.DateTime):
        return {"$datetime": v.value}
    if isinstance(v, list):
        return [from_wire(x) for x in v]
    if isinstance(v, dict):
        return {k: from_wire(x) for k, x in v.items()}
    return v


def call(url, method, params):
    proxy = xmlrpc.client.ServerProxy(url, transport=TimeoutTransport(), allow_none=False)
    try:
        result = getattr(proxy, method)(*to_wire(params))
        return {"result": from_wire(result)}
    except xmlrpc.client.Fault as f:
        return {"fault": {"code": f.faultCode, "string": f.faultString}}
    except xmlrpc.client.ProtocolError as e:
        return {"http_error": e.errcode}
    except (OSError, http.client.HTTPException) as e:
        return {"connection_error": repr(e)}


def post(url, headers, body, announced=None, method="POST", pause=0.0):
    u = urllib.parse.urlsplit(url)
    conn = http.client.HTTPConnection(u.hostname, u.port, timeout=TIMEOUT_SECONDS)
    try:
        conn.putrequest(method, u.path or "/RPC2")
        conn.putheader("Content-Type", "text/xml")
        if u.username is not None:
            token = base64.b64encode(f"{u.username}:{u.password}".encode()).decode("ascii")
            conn.putheader("Authorization", "Basic " + token)
        conn.putheader("Content-Length", str(announced if announced is not None else len(body)))
        conn.endheaders()
        if pause:
            time.sleep(pause)
        try:
            conn.send(body)
        except OSError:
            pass  # the server may answer and close before it has read the body
        resp = conn.getresponse()
        data = resp.read()
        if resp.status != 200:
            return {"http_error": resp.status}
        try:
            result, _ = xmlrpc.client.loads(data)
            return {"result": from_wire(result[0] if len(result) == 1 else list(result))}
        except xmlrpc.client.Fault as f:
            return {"fault": {"code": f.faultCode, "string": f.faultString}}
    except (OSError, http.client.HTTPException) as e:
        return {"connection_error": repr(e)}
    finally:
        conn.close()


def run(request):
    op = request["op"]
    if op == "call":
        return call(request["url"], request["method"], request.get("params", []))
    if op == "raw":
        return post(request["url"], {}, base64.b64decode(request["body_b64"]),
                    method=request.get("http_method", "POST"))
    if op == "huge":
        start = b"<?xml version='1.0'?><methodCall>"
        send = int(request.get("send", len(start)))
        body = (start + b" " * max(0, send - len(start)))[:send]
        return post(request["url"], {}, body, announced=int(request["length"]),
                    pause=float(request.get("pause", 0)))
    raise ValueError("unknown op " + op)


def main(argv):
    if len(argv) >= 4 and argv[1] == "call":
        params = json.loads(argv[4]) if len(argv) > 4 else []
        out = call(argv[2], argv[3], params)
    elif len(argv) == 4 and argv[1] == "raw":
        with open(argv[3], "rb") as f:
            out = post(argv[2], {}, f.read())
    elif len(argv) == 4 and argv[1] == "huge":
        out = post(argv[2], {}, b"<?xml version='1.0'?><methodCall>", announced=int(argv[3]))
    elif len(argv) == 2 and argv[1] == "batch":
        out = [run(r) for r in json.load(sys.stdin)]
    else:
        sys.stderr.write(__doc__)
        return 2
    sys.stdout.write(json.dumps(out) + "\n")
    return 0


if __name__ == "__main__":
    socket.setdefaulttimeout(TIMEOUT_SECONDS)
    sys.exit(main(sys.argv))
