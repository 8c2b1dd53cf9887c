#!/usr/bin/python3
"""A throwaway SMTP server on 127.0.0.1 for the mailer's tests.

It makes its certificates with openssl in WORKDIR, then listens on free loopback ports, one listener
per case:
  tls        STARTTLS required, a certificate for 127.0.0.1 from the test CA, the given login only
  plain      no STARTTLS offered at all; takes the login in the clear (the client must refuse first)
  other_ca   STARTTLS with a certificate for 127.0.0.1 from another CA
  wrong_name STARTTLS with a certificate from the test CA for another host name
Once listening it prints one JSON line: {"ca": CA_FILE, "ports": {NAME: PORT, ...}}.
Each listener writes WORKDIR/NAME/auth.jsonl (one line per login attempt, without the password) and
WORKDIR/NAME/N.json for each message taken (its TLS version, envelope, subject, body and attachments).
It ends when its standard input closes (the test is done or gone) or after --lifetime seconds.
"""

import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import ssl
import subprocess
import sys

try:
    from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
except ImportError:
    print("python3-aiosmtpd is missing: run scripts/setup (Debian package python3-aiosmtpd)", file=sys.stderr)
    sys.exit(3)

OPENSSL_CONFIG = """
[req]
distinguished_name = dn
prompt = no
[dn]
CN = Lodestar mail test
[ca]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
""" + "".join("""[%s]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
subjectAltName = %s
""" % leaf for leaf in (("loopback", "IP:127.0.0.1"), ("elsewhere", "DNS:mail.elsewhere.test")))


def openssl(workdir, *args):
    run = subprocess.run(["openssl", *args], cwd=workdir, capture_output=True, text=True, timeout=20)
    if run.returncode != 0:
        sys.exit("openssl failed: " + run.stderr.strip())


def new_key_and(workdir, name, *args):
    openssl(workdir, "req", "-config", "openssl.cnf", "-nodes", "-newkey", "ec", "-pkeyopt",
            "ec_paramgen_curve:prime256v1", "-subj", "/CN=" + name, "-keyout", name + ".key", *args)


def make_certificates(workdir):
    with open(os.path.join(workdir, "openssl.cnf"), "w") as f:
        f.write(OPENSSL_CONFIG)
    for ca in ("test_ca", "foreign_ca"):
        new_key_and(workdir, ca, "-x509", "-days", "2", "-extensions", "ca", "-out", ca + ".pem")
    for name, ca, section in (("tls", "test_ca", "loopback"), ("other_ca", "foreign_ca", "loopback"),
                              ("wrong_name", "test_ca", "elsewhere")):
        new_key_and(workdir, name, "-new", "-out", name + ".csr")
        openssl(workdir, "x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
                "-CAcreateserial", "-days", "2", "-extfile", "openssl.cnf", "-extensions", section,
                "-out", name + ".pem")


def write_json(path, value):
    with open(path + ".part", "w") as f:
        json.dump(value, f)
    os.replace(path + ".part", path)


class Listener:
    def __init__(self, folder, login, password):
        self.folder = folder
        self.login = login.encode()
        self.password = password.encode()
        self.count = 0
        os.makedirs(folder)

    def authenticate(self, server, session, envelope, mechanism, auth_data):
        accepted = (isinstance(auth_data, LoginPassword) and auth_data.login == self.login
                    and auth_data.password == self.password)
        login = auth_data.login.decode(errors="replace") if isinstance(auth_data, LoginPassword) else None
        with open(os.path.join(self.folder, "auth.jsonl"), "a") as f:
            f.write(json.dumps({"mechanism": mechanism, "login": login, "accepted": accepted,
                                "tls": session.ssl is not None}) + "\n")
        return AuthResult(success=accepted, handled=False)

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        attachments = [{"name": part.get_filename(), "type": part.get_content_type(),
                        "encoding": part.get("Content-Transfer-Encoding", ""),
                        "hex": part.get_payload(decode=True).hex()} for part in message.iter_attachments()]
        self.count += 1
        write_json(os.path.join(self.folder, "%d.json" % self.count), {
            "tls": session.ssl["ssl_object"].version() if session.ssl else None,
            "authenticated": bool(session.authenticated),
            "mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
            "from": message["From"], "to": message["To"], "subject": message["Subject"],
            "date": message["Date"], "body": body.get_content() if body else None,
            "attachments": attachments})
        return "250 OK"


def tls_context(workdir, name):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(os.path.join(workdir, name + ".pem"), os.path.join(workdir, name + ".key"))
    return context


async def serve(args):
    loop = asyncio.get_running_loop()
    done = loop.create_future()

    def finish():
        if not done.done():
            done.set_result(None)

    def on_input():
        if not os.read(sys.stdin.fileno(), 4096):
            finish()

    loop.add_reader(sys.stdin.fileno(), on_input)
    loop.call_later(args.lifetime, finish)

    ports = {}
    servers = []
    for name in ("tls", "plain", "other_ca", "wrong_name"):
        listener = Listener(os.path.join(args.workdir, name), args.login, args.password)
        options = {"hostname": "mail.lodestar.test", "auth_required": True, "authenticator": listener.authenticate}
        if name == "plain":
            options["auth_require_tls"] = False
        else:
            options.update(tls_context=tls_context(args.workdir, name), require_starttls=True)
        server = await loop.create_server(lambda listener=listener, options=options: SMTP(listener, **options),
                                          host="127.0.0.1", port=0)
        servers.append(server)
        ports[name] = server.sockets[0].getsockname()[1]
    print(json.dumps({"ca": os.path.join(args.workdir, "test_ca.pem"), "ports": ports}), flush=True)
    await done
    for server in servers:
        server.close()
        await server.wait_closed()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--workdir", required=True)
    parser.add_argument("--login", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--lifetime", type=float, default=120)
    args = parser.parse_args()
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    make_certificates(args.workdir)
    asyncio.run(serve(args))


if __name__ == "__main__":
    main()
