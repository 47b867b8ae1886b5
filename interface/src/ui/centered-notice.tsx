import type { ReactNode } from 'react';

/** A heading and a few lines in the middle of the page, for states that replace a screen. */
export function CenteredNotice({
  icon,
  heading,
  children,
}: {
  icon?: ReactNode;
  heading: string;
  children?: ReactNode;
}) {
  return (
    <div className="centered-notice">
      {icon}
      <h1>{heading}</h1>
      {children}
    </div>
  );
}
