import { Component, type ErrorInfo, type ReactNode } from 'react';
import { CenteredNotice } from '../ui/centered-notice';
import { reloadAtHome } from './reload-app';

interface State {
  failed: boolean;
}

/**
 * Catches whatever a screen throws while rendering, including a screen whose code failed to
 * load. It never resets itself: only the reload clears it.
 */
export class AppErrorBoundary extends Component<{ children: ReactNode }, State> {
  state: State = { failed: false };

  static getDerivedStateFromError(): State {
    return { failed: true };
  }

  componentDidCatch(error: Error, info: ErrorInfo) {
    console.error('Uncaught error:', error, info.componentStack);
  }

  render() {
    if (!this.state.failed) return this.props.children;
    return (
      <CenteredNotice heading="Something went wrong">
        <p>An unexpected error occurred.</p>
        <button type="button" className="button button-primary" onClick={() => void reloadAtHome()}>
          Reload app
        </button>
      </CenteredNotice>
    );
  }
}
