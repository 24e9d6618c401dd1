/*
 * Builds a trail by feedback between two textures of the same size. Each step swaps them, draws
 * the older picture blurred and dimmed into the other, and puts the object on top, so earlier
 * poses fade over many steps. Showing the result is left to the base image, which holds one of the
 * two.
 */
#include "effects/trail/Afterglow.h"

#include "effects/Shown.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace q3 {
namespace {

constexpr double kFaintAlpha = 0.2;

// The taps lie 1.5 texels away on the diagonals. From a pixel centre at 10.5 that is 9 and 12,
// where texels meet, so with linear filtering one tap averages four of them.
constexpr Program kBlur{"Afterglow",
                        {R"(
layout(location = 0) in vec2 corner;
const float size = 1024.0;
const float reach = 1.5 / size;
out vec4 taps; // left, top, right, bottom
void main() {
    gl_Position = project(corner * size);
    taps = vec4(corner - reach, corner + reach);
})",
                         R"(
uniform vec4 weights;
in vec4 taps;
void main() {
    result = weights * (texture(image, taps.xy) + texture(image, taps.zy) +
                        texture(image, taps.xw) + texture(image, taps.zw));
})"}};

Ref<Mesh> makeUnitSquare() {
    auto mesh = make<Mesh>(VertexLayout{{2}});
    // The corners serve twice: as texture coordinates, and times 1024 as positions.
    mesh->setVertices(std::array<float, 8>{0, 0, 1, 0, 0, 1, 1, 1});
    mesh->setQuadIndices(1);
    return mesh;
}

} // namespace

Afterglow::Afterglow(Ref<DisplayObject> object, const Preset& preset)
    : Image(make<RenderTexture>(kSize, kSize)), fading(preset.fading), mObject(std::move(object)),
      mActiveTexture(texture().cast<RenderTexture>()), mBufferTexture(make<RenderTexture>(kSize, kSize)),
      mQuad(makeUnitSquare()), mBackground(preset.background), mTint(preset.tint), mFlicker(preset.flicker),
      mTicker(*this, [this](double) { step(); }) {
    mTicker.start(scope());
}

/// The textures are drawn into with the game's steps, so the trail is the same however often it is looked at.
void Afterglow::step() {
    // While hidden, the trail stands still and does not fade.
    if (!isShown(*this))
        return;
    flicker();
    // The swap comes first: the last picture becomes the source and the other texture the target,
    // as a texture must not be read while it is drawn into.
    std::swap(mActiveTexture, mBufferTexture);
    Renderer& renderer = engine().renderer();
    renderer.drawInto(*mActiveTexture, mBackground, [&] {
        drawBlurred(renderer);
        if (mObject)
            renderer.draw(*mObject, Matrix::scaling(upScale, upScale).then(mObject->matrix()),
                          shownAlpha(*parent()));
    });
}

void Afterglow::flicker() {
    // Red, green or blue, never alpha at index 3. The other two keep their earlier values, so the
    // trail's hue wavers slightly.
    const auto channel = std::size_t(rng().below(3));
    mTint[channel] = float(fading + mFlicker * rng().next());
}

void Afterglow::drawBlurred(Renderer& renderer) const {
    // With the default weights and a tint of 0.63, a tap counts about 0.23 and the four together
    // 0.92, so an even patch loses some 8% of its colour before blending.
    const Rgba weights{mWeights.color * mTint[0], mWeights.color * mTint[1], mWeights.color * mTint[2],
                       mWeights.alpha * mTint[3]};
    const Uniform uniform{"weights", weights};
    renderer.drawMesh({.program = kBlur,
                       .mesh = *mQuad,
                       .texture = mBufferTexture.get(),
                       .blend = kStraightAlpha,
                       .uniforms = {&uniform, 1}});
}

void Afterglow::dispose() {
    // After the swaps either member may hold the image's own texture, so both are disposed here.
    mActiveTexture->dispose();
    mBufferTexture->dispose();
    mQuad = nullptr;
    forgetObject();
    Image::dispose();
}

DuchAnim3::DuchAnim3(Ref<DisplayObject> object)
    : Afterglow(std::move(object),
                {.background = {}, .tint = {0.63F, 0.63F, 0.63F, 0.65F}, .fading = 0.62, .flicker = 0.02}) {}

DuchAnim6::DuchAnim6(const Ref<DisplayObject>& object)
    : Afterglow(object, {.background = {0, 0, 0, 0.5F},
                         .tint = {0.73F, 0.73F, 0.73F, 0.85F},
                         .fading = 0.663,
                         .flicker = 0.005}) {
    // The base class got a copy of the reference, so `object` is still valid here; `DuchAnim3`
    // moves its own away.
    object->setAlpha(kFaintAlpha);
    setSmoothing(Smoothing::Trilinear);
}

} // namespace q3
