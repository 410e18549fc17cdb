#pragma once

namespace hangars::server {

// Keep this true: it lists what accounts/Schema.h stores and what the server logs.
inline constexpr const char* kPrivacyPolicy = R"html(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Four Hangars: privacy</title>
<style>
  body { margin: 0; padding: 2em 1em; background: #CDEEFF; color: #173A5E; font: 18px/1.5 sans-serif; }
  main { max-width: 40em; margin: auto; padding: 1em 2em; background: #FFF8E7; border-radius: 1em; }
</style>
<main>
<h1>Four Hangars: privacy</h1>
<p>Local games stay on your device. This page is about the server that you play online on.</p>

<h2>What the server keeps</h2>
<ul>
  <li>A random player id, and a hash of a random token by which your installation proves that the account is
      yours. You are never asked for a real name, an e-mail address or a password.</li>
  <li>Your nickname, your latest profile photo if you upload one, your coins and your throw items.</li>
  <li>The day, the result and the coins of each online match.</li>
  <li>When you took free coins, daily rewards, the treasure box and spins of the wheel.</li>
  <li>The order id, the pack and the time of each shop purchase. No payment details exist: the shop is a test
      store that charges no money.</li>
</ul>

<h2>What it sees without storing it in your account</h2>
<ul>
  <li>Your network address, and the device id, country and language that the game sends.</li>
  <li>Your moves and your chat, which are passed on to the players of your match.</li>
</ul>
<p>None of this is written to the server's log.</p>

<h2>What others can see</h2>
<p>Anybody who can reach this server can see the rankings (id, nickname, coins and results) and profile photos.
   The server passes nothing on to advertisers or any other service.</p>

<h2>Deleting your account</h2>
<p>An account stays until the person who runs this server deletes it. Tell them the player id from your
   settings page.</p>
</main>
</html>
)html";

}  // namespace hangars::server
