#include "Juego/Animadores/ControlModeloSoldado.h"

#include "EngineGrafico/Animacion/GEControlSoldado.h"
#include "data/GrabaCarga.h"

#include <new>

namespace {

// Bones of the spine twist and of the auxiliary turns.
constexpr int32_t kHuesoEspalda = 1, kHuesoPecho = 3;
constexpr int32_t kHuesosAuxiliares[4] = {7, 11, 14, 17};

int32_t GrabaCargaByteRelleno(int32_t direccion, uint8_t* valor, FlujoGrabaCarga* flujo)
{
    // A byte flag followed by three bytes that carry nothing.
    uint8_t bytes[4] = {uint8_t(*valor != 0 ? 1 : 0), 0, 0, 0};
    if (GrabaCargaBytes(flujo, direccion, bytes, 4) != 0) return 1;
    if (direccion == CARGA) *valor = bytes[0] != 0 ? 1 : 0;
    return 0;
}

}  // namespace

ControlModeloSoldado::ControlModeloSoldado() = default;

ControlModeloSoldado::~ControlModeloSoldado() { ControlModeloSoldado::Libera(); }

void ControlModeloSoldado::Libera()
{
    if (!inicializado) return;
    controlMotor.reset();
    inicializado = false;
}

GEControlModelo* ControlModeloSoldado::GetControlMotor() { return controlMotor.get(); }

void ControlModeloSoldado::ReiniciaParametros()
{
    controlMotor.reset();
    huesoMiradaActivo = 0;
    puntoMirada = Vector3D();
    anguloCabeza = 0;
    giroCuerpo = 0.0f;
    miradaBloqueada = 0;
    inclinacionCuerpo[0] = inclinacionCuerpo[1] = 0.0f;
    girosAuxiliares[0] = girosAuxiliares[1] = 0.0f;
    torsion[0] = torsion[1] = 0.0f;
}

int32_t ControlModeloSoldado::Inicializa(const InterfazRepresentacion* representacion)
{
    Libera();
    ReiniciaParametros();
    const int32_t r = ControlModelo3d::Inicializa(representacion);
    if (r != 0) return r;
    controlMotor.reset(new (std::nothrow) GEControlSoldado);
    if (controlMotor == nullptr) {
        inicializado = false;
        return 1;
    }
    return 0;
}

void ControlModeloSoldado::ActivaHuesoMirada()
{
    if (huesoMiradaActivo) return;
    if (controlMotor) controlMotor->MarcaHueso(controlMotor->GetHuesoMirada(), true);
    huesoMiradaActivo = 1;
}

void ControlModeloSoldado::DesactivaHuesoMirada()
{
    if (controlMotor) controlMotor->MarcaHueso(controlMotor->GetHuesoMirada(), false);
    huesoMiradaActivo = 0;
}

void ControlModeloSoldado::SetMiradaBloqueada(bool bloqueada)
{
    miradaBloqueada = bloqueada ? 1 : 0;
    if (bloqueada) MiraPunto(false, nullptr);
}

void ControlModeloSoldado::MiraPunto(bool activo, const Vector3D* punto)
{
    if (!miradaBloqueada && activo) {
        ActivaHuesoMirada();
        if (punto != nullptr) puntoMirada = *punto;
        banderas |= kMirada;
    } else if (huesoMiradaActivo) {
        DesactivaHuesoMirada();
        puntoMirada = Vector3D();
        banderas &= ~kMirada;
    }
}

void ControlModeloSoldado::GiraCabeza(bool activo, int32_t angulo)
{
    if (!miradaBloqueada && activo) {
        ActivaHuesoMirada();
        if (controlMotor) {
            if (GEArticulacion* a = controlMotor->ArticulacionDeHueso(controlMotor->GetHuesoMirada()))
                a->angulo[2] = -RadianesDeBinario(angulo);
        }
        banderas |= kCabeza;
        anguloCabeza = angulo;
    } else if (huesoMiradaActivo) {
        DesactivaHuesoMirada();
        banderas &= ~kCabeza;
        anguloCabeza = 0;
    }
}

void ControlModeloSoldado::AplicaGiroCuerpo(float angulo)
{
    if (!controlMotor) return;
    GEControlSoldado& m = *controlMotor;
    const int32_t raiz = m.GetHuesoRaiz();
    m.MarcaHueso(raiz, false);
    m.MarcaHueso(kHuesoEspalda, false);
    m.MarcaHueso(kHuesoPecho, false);
    if (angulo == 0.0f) return;
    m.MarcaHueso(raiz, true);
    if (GEArticulacion* a = m.ArticulacionDeHueso(raiz)) {
        a->angulo[1] = angulo;
        a->flags |= GEArticulacion::kUsaY | GEArticulacion::kSuma;
    }
}

void ControlModeloSoldado::SetGiroCuerpo(float angulo)
{
    banderas &= ~(kInclinacion | kTorsion);
    if (angulo != 0.0f)
        banderas |= kGiroCuerpo;
    else
        banderas &= ~kGiroCuerpo;
    AplicaGiroCuerpo(angulo);
    giroCuerpo = angulo;
}

void ControlModeloSoldado::AplicaInclinacion(float a, float b)
{
    if (!controlMotor) return;
    GEControlSoldado& m = *controlMotor;
    const int32_t raiz = m.GetHuesoRaiz();
    m.MarcaHueso(raiz, false);
    m.MarcaHueso(kHuesoEspalda, false);
    m.MarcaHueso(kHuesoPecho, false);
    if (a == 0.0f && b == 0.0f) return;
    m.MarcaHueso(raiz, true);
    if (GEArticulacion* j = m.ArticulacionDeHueso(raiz)) {
        j->angulo[0] = b;
        j->angulo[1] = a;
        j->flags |= GEArticulacion::kUsaX | GEArticulacion::kUsaY | GEArticulacion::kReferencia;
    }
}

void ControlModeloSoldado::SetInclinacionCuerpo(float a, float b)
{
    banderas &= ~(kGiroCuerpo | kTorsion);
    if (a != 0.0f || b != 0.0f)
        banderas |= kInclinacion;
    else
        banderas &= ~kInclinacion;
    AplicaInclinacion(a, b);
    inclinacionCuerpo[0] = a;
    inclinacionCuerpo[1] = b;
}

void ControlModeloSoldado::AplicaTorsion(float a, float b)
{
    if (!controlMotor) return;
    GEControlSoldado& m = *controlMotor;
    m.MarcaHueso(m.GetHuesoRaiz(), false);
    m.MarcaHueso(kHuesoPecho, false);
    m.MarcaHueso(kHuesoEspalda, true);
    if (GEArticulacion* j = m.ArticulacionDeHueso(kHuesoEspalda)) {
        j->angulo[1] = a;
        j->flags |= GEArticulacion::kUsaY | GEArticulacion::kSuma;
    }
    m.MarcaHueso(kHuesoPecho, true);
    if (GEArticulacion* j = m.ArticulacionDeHueso(kHuesoPecho)) {
        j->angulo[1] = b - a;
        j->flags |= GEArticulacion::kUsaY | GEArticulacion::kSuma;
    }
}

void ControlModeloSoldado::SetTorsion(float a, float b)
{
    banderas &= ~(kGiroCuerpo | kInclinacion);
    if (a != 0.0f || b != 0.0f)
        banderas |= kTorsion;
    else
        banderas &= ~kTorsion;
    AplicaTorsion(a, b);
    giroCuerpo = 0.0f;
    // Kept so that a saved game shows the same twist.
    torsion[0] = a;
    torsion[1] = b;
}

void ControlModeloSoldado::AplicaAuxiliares(float a, float b)
{
    if (!controlMotor) return;
    GEControlSoldado& m = *controlMotor;
    for (int32_t hueso : kHuesosAuxiliares) m.MarcaHueso(hueso, false);
    if (a == 0.0f && b == 0.0f) return;
    // Each arm bone turns about Z and its partner turns the other way.
    const float angulos[4] = {b, -b, a, -a};
    for (int i = 0; i < 4; ++i) {
        m.MarcaHueso(kHuesosAuxiliares[i], true);
        if (GEArticulacion* j = m.ArticulacionDeHueso(kHuesosAuxiliares[i])) {
            j->angulo[2] = angulos[i];
            j->flags |= GEArticulacion::kUsaZ;
        }
    }
}

void ControlModeloSoldado::SetGirosAuxiliares(float a, float b)
{
    if (a != 0.0f || b != 0.0f) banderas |= kAuxiliares;
    AplicaAuxiliares(a, b);
    girosAuxiliares[0] = a;
    girosAuxiliares[1] = b;
}

void ControlModeloSoldado::AplicaDesplazamiento()
{
    if (!controlMotor) return;
    if (GEArticulacion* j = controlMotor->ArticulacionDeHueso(controlMotor->GetHuesoRaiz())) {
        j->conPivote = 1;
        j->pivote[0] = desplazamientoRaiz.x;
        j->pivote[1] = desplazamientoRaiz.y;
        j->pivote[2] = desplazamientoRaiz.z;
    }
}

void ControlModeloSoldado::SetDesplazamientoRaiz(const Vector3D* punto)
{
    if (punto == nullptr) return;
    desplazamientoRaiz = *punto;
    AplicaDesplazamiento();
    banderas |= kDesplazamiento;
}

void ControlModeloSoldado::SetGiroRaiz(int32_t angulo)
{
    giroRaiz = angulo;
    if (!controlMotor) return;
    GEArticulacion* j = controlMotor->ArticulacionDeHueso(controlMotor->GetHuesoRaiz());
    if (j != nullptr && j->conPivote) j->angulo[2] = RadianesDeBinario(angulo);
}

void ControlModeloSoldado::QuitaDesplazamientoRaiz()
{
    if (controlMotor) {
        if (GEArticulacion* j = controlMotor->ArticulacionDeHueso(controlMotor->GetHuesoRaiz())) j->conPivote = 0;
    }
    banderas &= ~kDesplazamiento;
}

void ControlModeloSoldado::SetPadre(const GEReferenciaControl* padre)
{
    if (controlMotor) controlMotor->SetPadre(padre);
}

void ControlModeloSoldado::QuitaPadre()
{
    if (controlMotor) controlMotor->SetPadre(nullptr);
}

bool ControlModeloSoldado::TienePadre() const { return controlMotor && controlMotor->GetPadre() != nullptr; }

void ControlModeloSoldado::Reconstruye()
{
    GEControlSoldado& m = *controlMotor;
    if (huesoMiradaActivo) m.MarcaHueso(m.GetHuesoMirada(), true);
    if (banderas & kCabeza) {
        if (GEArticulacion* j = m.ArticulacionDeHueso(m.GetHuesoMirada()))
            j->angulo[2] = -RadianesDeBinario(anguloCabeza);
    }
    if (banderas & kGiroCuerpo) AplicaGiroCuerpo(giroCuerpo);
    if (banderas & kInclinacion) AplicaInclinacion(inclinacionCuerpo[0], inclinacionCuerpo[1]);
    if (banderas & kTorsion) AplicaTorsion(torsion[0], torsion[1]);
    if (banderas & kAuxiliares) AplicaAuxiliares(girosAuxiliares[0], girosAuxiliares[1]);
    if (banderas & kDesplazamiento) {
        AplicaDesplazamiento();
        if (GEArticulacion* j = m.ArticulacionDeHueso(m.GetHuesoRaiz())) j->angulo[2] = RadianesDeBinario(giroRaiz);
    }
}

int32_t ControlModeloSoldado::GrabaCargaEstado(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &banderas, f) != 0 || GrabaCargaByteRelleno(d, &miradaBloqueada, f) != 0 ||
        GrabaCargaVector(d, &puntoMirada, f) != 0 || GrabaCargaValor(d, &anguloCabeza, f) != 0 ||
        GrabaCargaValor(d, &giroCuerpo, f) != 0)
        return 1;
    for (float& v : inclinacionCuerpo)
        if (GrabaCargaValor(d, &v, f) != 0) return 1;
    for (float& v : girosAuxiliares)
        if (GrabaCargaValor(d, &v, f) != 0) return 1;
    if (GrabaCargaByteRelleno(d, &huesoMiradaActivo, f) != 0 || GrabaCargaVector(d, &desplazamientoRaiz, f) != 0 ||
        GrabaCargaValor(d, &giroRaiz, f) != 0)
        return 1;
    for (float& v : torsion)
        if (GrabaCargaValor(d, &v, f) != 0) return 1;
    return 0;
}

int32_t ControlModeloSoldado::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        Libera();
        ReiniciaParametros();
    }
    if (GrabaCargaValor(direccion, &inicializado, flujo) != 0) {
        if (direccion == CARGA) inicializado = false;
        return 1;
    }
    if (!inicializado) return 0;
    if (GrabaCargaEstado(direccion, flujo) != 0) {
        if (direccion == CARGA) inicializado = false;
        return 1;
    }
    if (direccion == GRABA) return 0;
    controlMotor.reset(new (std::nothrow) GEControlSoldado);
    if (controlMotor == nullptr) {
        inicializado = false;
        return 1;
    }
    Reconstruye();
    return 0;
}
