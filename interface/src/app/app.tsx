import { QueryClientProvider } from '@tanstack/react-query';
import { Suspense } from 'react';
import { BrowserRouter } from 'react-router';
import { AuthProvider } from '../auth/auth-context';
import { queryClient } from '../backend/query-client';
import { SyncBanner } from '../offline/sync-banner';
import { SyncProvider } from '../offline/sync-context';
import { PageHeadProvider } from '../ui/page-seo';
import { SlowLoadingIndicator } from '../ui/slow-loading-indicator';
import { AccountBoundary } from './account-boundary';
import { AppErrorBoundary } from './app-error-boundary';
import { reloadCurrentPage } from './reload-app';
import { AppRoutes } from './routes';

/** The application-wide services, outermost first; each inner one may use the outer ones. */
export function App() {
  return (
    <QueryClientProvider client={queryClient}>
      <PageHeadProvider>
        <BrowserRouter>
          <SyncProvider>
            {/* Outside authentication, so that it shows on public screens too. */}
            <SyncBanner />
            <AuthProvider>
              <AccountBoundary>
                <AppErrorBoundary>
                  <Suspense
                    fallback={
                      <SlowLoadingIndicator
                        label="Loading..."
                        onRetry={() => void reloadCurrentPage()}
                      />
                    }
                  >
                    <AppRoutes />
                  </Suspense>
                </AppErrorBoundary>
              </AccountBoundary>
            </AuthProvider>
          </SyncProvider>
        </BrowserRouter>
      </PageHeadProvider>
    </QueryClientProvider>
  );
}
