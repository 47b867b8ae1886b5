import { beforeAll, describe, expect, it } from 'vitest';
import { addClient } from '../src/backend/clients/clients';
import {
  addJob,
  createRecurringJob,
  getJob,
  getJobsForClient,
  updateJob,
} from '../src/backend/jobs/jobs';
import {
  addJobTask,
  deleteJobTask,
  getJobTasks,
  toggleJobTask,
} from '../src/backend/jobs/job-tasks';
import { deleteJobPhoto, getJobPhotos, uploadJobPhoto } from '../src/backend/jobs/job-photos';
import { addProperty, getProperty } from '../src/backend/properties/properties';
import { signedInUser, type TestUser } from './accounts';

let user: TestUser;
let clientId: string;

beforeAll(async () => {
  user = await signedInUser();
  clientId = await addClient({ createdByUid: user.uid, name: 'Grace Hopper' });
});

describe('createRecurringJob', () => {
  it('schedules the next monthly job after 31 January 2025 on 3 March 2025', async () => {
    const propertyId = await addProperty({ address: '31 January Street', memberUids: [user.uid] });
    const firstId = await addJob({
      createdByUid: user.uid,
      clientId,
      propertyId,
      title: 'Monthly alarm test',
      description: 'Test every sounder',
      status: 'completed',
      scheduledDate: new Date('2025-01-31T00:00:00Z'),
      recurrenceRule: 'MONTHLY',
      recurrenceEndDate: new Date('2025-12-31T00:00:00Z'),
      defaultCertType: 'FA-01',
    });
    const first = (await getJob(firstId))!;
    const nextId = await createRecurringJob(first);
    const next = await getJob(nextId);
    expect(next).toMatchObject({
      scheduledDate: new Date('2025-03-03T00:00:00Z'),
      status: 'scheduled',
      parentJobId: firstId,
      title: 'Monthly alarm test',
      description: 'Test every sounder',
      propertyId,
      clientId,
      recurrenceRule: 'MONTHLY',
      recurrenceEndDate: new Date('2025-12-31T00:00:00Z'),
      defaultCertType: 'FA-01',
    });
    expect(next?.jobNumber).not.toBe(first.jobNumber);
  });

  it('refuses a job that does not repeat', async () => {
    const id = await addJob({
      createdByUid: user.uid,
      clientId,
      title: 'One-off',
      status: 'draft',
    });
    await expect(createRecurringJob((await getJob(id))!)).rejects.toThrow(
      'Job has no recurrence rule set.',
    );
  });
});

describe('addJob', () => {
  it('links a property without a client to the job’s client, and leaves a linked one alone', async () => {
    const unlinked = await addProperty({ address: '5 Free Street', memberUids: [user.uid] });
    const otherClient = await addClient({ createdByUid: user.uid, name: 'Other Client' });
    const linked = await addProperty({
      address: '6 Taken Street',
      memberUids: [user.uid],
      clientId: otherClient,
    });
    await addJob({
      createdByUid: user.uid,
      clientId,
      propertyId: unlinked,
      title: 'A',
      status: 'draft',
    });
    await addJob({
      createdByUid: user.uid,
      clientId,
      propertyId: linked,
      title: 'B',
      status: 'draft',
    });
    expect((await getProperty(unlinked))?.clientId).toBe(clientId);
    expect((await getProperty(linked))?.clientId).toBe(otherClient);
  });

  it('updates only the given fields and lists the client’s jobs newest first', async () => {
    const ownClient = await addClient({ createdByUid: user.uid, name: 'Listed Client' });
    const older = await addJob({
      createdByUid: user.uid,
      clientId: ownClient,
      title: 'Old',
      status: 'draft',
    });
    const newer = await addJob({
      createdByUid: user.uid,
      clientId: ownClient,
      title: 'New',
      status: 'draft',
    });
    await updateJob(older, {
      status: 'completed',
      completedDate: new Date('2025-02-01T00:00:00Z'),
    });
    expect(await getJob(older)).toMatchObject({
      title: 'Old',
      status: 'completed',
      completedDate: new Date('2025-02-01T00:00:00Z'),
    });
    expect((await getJobsForClient(ownClient)).map((job) => job.id)).toEqual([newer, older]);
  });
});

describe('job checklist and photos', () => {
  it('adds, ticks, orders and removes tasks', async () => {
    const jobId = await addJob({
      createdByUid: user.uid,
      clientId,
      title: 'Tasks',
      status: 'draft',
    });
    const first = await addJobTask(jobId, 'Isolate supply');
    const second = await addJobTask(jobId, 'Replace valve');
    expect(first).toMatchObject({ jobId, description: 'Isolate supply', completed: false });

    await toggleJobTask(first.id, true);
    let tasks = await getJobTasks(jobId);
    expect(tasks.map((task) => [task.description, task.completed])).toEqual([
      ['Isolate supply', true],
      ['Replace valve', false],
    ]);
    expect(tasks[0]?.completedAt).toBeInstanceOf(Date);

    await toggleJobTask(first.id, false);
    await deleteJobTask(second.id);
    tasks = await getJobTasks(jobId);
    expect(tasks).toEqual([expect.objectContaining({ id: first.id, completed: false })]);
    expect(tasks[0]?.completedAt).toBeUndefined();
  });

  it('stores a photo under the job with its row, and deletes both', async () => {
    const jobId = await addJob({
      createdByUid: user.uid,
      clientId,
      title: 'Photos',
      status: 'draft',
    });
    const photo = await uploadJobPhoto(
      user.uid,
      jobId,
      new File(['png'], 'boiler photo (1).jpg', { type: 'image/jpeg' }),
    );
    expect(photo).toMatchObject({
      jobId,
      fileName: 'boiler photo (1).jpg',
      createdByUid: user.uid,
    });
    expect(photo.caption).toBeUndefined();
    expect(photo.storagePath).toMatch(new RegExp(`^jobs/${jobId}/\\d{13}_boiler_photo__1_\\.jpg$`));
    expect(await getJobPhotos(jobId)).toEqual([photo]);

    await deleteJobPhoto(photo);
    expect(await getJobPhotos(jobId)).toEqual([]);
  });
});
