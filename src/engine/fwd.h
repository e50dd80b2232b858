#pragma once

/// The engine's classes by name only, for headers that hold no more than a `Ref` or a reference to them.

namespace engine {

class Animator;
class AspectFitter;
class AudioSource;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Component;
class Dropdown;
class Image;
class InputField;
class LineRenderer;
class Mask;
class ParticleSystem;
class RecyclingList;
class SceneObject;
class ScrollView;
class Skeleton;
class SnapScrollView;
class SpriteRenderer;
class Text;
class Toggle;
class Visual;

}  // namespace engine
