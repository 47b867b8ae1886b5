import { backend } from '../backend/backend-client';

export const feedbackCategories = [
  { value: 'bug', label: 'Bug report' },
  { value: 'feature', label: 'Feature request' },
  { value: 'general', label: 'General feedback' },
  { value: 'complaint', label: 'Complaint' },
] as const;

export type FeedbackCategory = (typeof feedbackCategories)[number]['value'];

export interface Feedback {
  userId: string;
  userEmail: string | null;
  userName: string | null;
  pageUrl: string;
  category: FeedbackCategory;
  message: string;
  rating: number | null;
}

export async function sendFeedback(feedback: Feedback): Promise<void> {
  const { error } = await backend.from('feedback').insert({
    user_id: feedback.userId,
    user_email: feedback.userEmail,
    user_name: feedback.userName,
    page_url: feedback.pageUrl,
    category: feedback.category,
    message: feedback.message,
    rating: feedback.rating,
  });
  if (error) throw error;
}
