import type { ReactNode } from 'react';

/** The frame of the sign-in, sign-up and reset screens: the name, a line, and a card. */
export function AuthCard({ subtitle, children }: { subtitle: string; children: ReactNode }) {
  return (
    <main className="auth-page">
      <p className="auth-brand">Dovrane</p>
      <h1 className="auth-subtitle">{subtitle}</h1>
      <div className="card auth-card">{children}</div>
    </main>
  );
}
