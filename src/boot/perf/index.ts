export { QualityManager, browserGovernorEnv, PERF_KEY, type GovernorEnv, type KnobsListener } from './QualityManager';
export { deviceProfile, isSoftwareGpu, mayBeLlvmpipe, unmaskedRenderer, type DeviceProfile, type DeviceFacts } from './deviceProfile';
export { TIER_KNOBS, QUALITY_MODES, type Knobs, type Platform, type QualityMode } from './qualityTables';
export { TIER_NAMES, MODE_NAMES, LIVELINESS_NAMES } from './perfTexts';
export { FrameProfiler, PROFILE_FRAMES } from './FrameProfiler';
export { PerfTelemetry, type PerfSample, type PerfReport } from './PerfTelemetry';
export { PerfSampler, PERF_SAMPLE_MS, type PerfHost, type PerfParts, type PerfWorld } from './PerfSampler';
export { LivelinessSetting, livelinessSetting, LIVELY_KEY } from './LivelinessSetting';
export { heapMB } from './heapMB';
