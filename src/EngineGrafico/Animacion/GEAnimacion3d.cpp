#include "EngineGrafico/Animacion/GEAnimacion3d.h"

#include "EngineGrafico/Objetos3D/GEMalla.h"

GEMalla* GEAnimacion3d::SetDatos(GEDatosAnimacion3d* nuevos)
{
    Desvincula();
    if (nuevos == nullptr) return nullptr;
    datos = nuevos;
    vinculado = 1;
    malla = datos->GetMalla();
    const GECabeceraAnimaciones dir = datos->GetCabecera();
    cursorA.Inicializa(dir, 0, 0.0f, true);
    cursorB.Inicializa(dir, 0, 0.0f, true);
    modo = 0;
    pesoMezcla = 0.0f;
    duracionFundido = pasosFundido = 0;
    sincronizaFase = avanzaB = 0;
    pose.Inicializa();
    pose.tablaA = datos->GetTablaAnimacion(0);
    pose.peso = 0.0f;
    return malla;
}

void GEAnimacion3d::Desvincula()
{
    datos = nullptr;
    malla = nullptr;
    vinculado = 0;
    cursorA.Vacia();
    cursorB.Vacia();
    pose.Limpia();
}

void GEAnimacion3d::ColocaCursor(GECursorAnimacion& cursor, int32_t i, float inicio, bool adelante)
{
    cursor.Inicializa(datos->GetCabecera(), static_cast<uint32_t>(i), 0.0f, adelante);
    if (inicio != -1.0f)
        cursor.tiempo = inicio;
    else
        cursor.tiempo = adelante ? 0.0f : static_cast<float>(cursor.GetNumFrames()) - 1.0f;
    cursor.Normaliza();
}

void GEAnimacion3d::RefrescaA()
{
    const GERegistroAnimacion* r = cursorA.GetAnimacion();
    pose.tablaA = r != nullptr ? datos->GetTablaAnimacion(uint32_t(cursorA.GetIndice())) : GETablaPistas();
    pose.tiempoA = cursorA.tiempo;
    pose.periodoA = r != nullptr ? static_cast<float>(r->numFrames) : 0.0f;
    pose.bucles = (pose.bucles & ~1u) | (r != nullptr && (r->flags & GERegistroAnimacion::kBucle) ? 1u : 0u);
}

void GEAnimacion3d::RefrescaB()
{
    const GERegistroAnimacion* r = cursorB.GetAnimacion();
    pose.tablaB = r != nullptr ? datos->GetTablaAnimacion(uint32_t(cursorB.GetIndice())) : GETablaPistas();
    pose.tiempoB = cursorB.tiempo;
    pose.periodoB = r != nullptr ? static_cast<float>(r->numFrames) : 0.0f;
    pose.bucles = (pose.bucles & ~2u) | (r != nullptr && (r->flags & GERegistroAnimacion::kBucle) ? 2u : 0u);
}

int32_t GEAnimacion3d::SetAnimacion(int32_t i, float inicio, bool adelante)
{
    if (!vinculado) return 1;
    pose.Limpia();
    pose.peso = 0.0f;
    modo = 0;
    if (i < 0 || uint32_t(i) >= datos->GetNumAnimaciones()) return 1;
    ColocaCursor(cursorA, i, inicio, adelante);
    RefrescaA();
    return 0;
}

int32_t GEAnimacion3d::SetAnimacionPorNombre(const char* nombre, float inicio, bool adelante)
{
    if (!vinculado) return 1;
    const int32_t i = datos->BuscaAnimacion(nombre);
    return SetAnimacion(i < 0 ? 0 : i, inicio, adelante);
}

int32_t GEAnimacion3d::SetAnimacionesMezcla(int32_t i, int32_t j, float peso, float inicio, bool adelante)
{
    return SetAnimacionesMezclaTiempo(i, j, peso, inicio, inicio, adelante);
}

int32_t GEAnimacion3d::SetAnimacionesMezclaTiempo(int32_t i, int32_t j, float peso, float inicioA, float inicioB,
                                                  bool adelante)
{
    const int32_t n = vinculado ? int32_t(datos->GetNumAnimaciones()) : 0;
    if (i == -1 || j == -1 || i < 0 || j < 0 || i >= n || j >= n) {
        modo = 0;
        return 1;
    }
    modo = kMezcla;
    ColocaCursor(cursorA, i, inicioA, adelante);
    ColocaCursor(cursorB, j, inicioB, adelante);
    RefrescaA();
    RefrescaB();
    pesoMezcla = peso;
    pose.peso = peso;
    return 0;
}

int32_t GEAnimacion3d::ArrancaTramo(int32_t a, int32_t duracion, int32_t fase, float inicio, bool adelante)
{
    if (!vinculado || a < 0 || uint32_t(a) >= datos->GetNumAnimaciones()) {
        if (vinculado && a == -1) modo &= ~kFundido;
        return 1;
    }
    if (duracion != 0) {
        modo = kFundido;
        cursorB = cursorA;  // the old animation goes on in B
        if (fase == 2 && cursorB.GetNumFrames() > 0) {
            const float nuevo = static_cast<float>(datos->GetAnimacion(uint32_t(a))->numFrames);
            inicio = cursorB.tiempo / static_cast<float>(cursorB.GetNumFrames()) * nuevo;
        }
        ColocaCursor(cursorA, a, inicio, adelante);
        duracionFundido = duracion;
        pasosFundido = 0;
        pose.peso = 0.0f;
        avanzaB = (fase == 0 || fase == 2) ? 1 : 0;
        sincronizaFase = fase == 2 ? 1 : 0;
        RefrescaA();
        RefrescaB();
    } else {
        ColocaCursor(cursorA, a, inicio, adelante);
        modo &= ~kFundido;
        RefrescaA();
    }
    return 0;
}

void GEAnimacion3d::Avanza(float t)
{
    if (!vinculado) return;
    cursorA.tiempo = t;
    cursorA.Normaliza();
    RefrescaA();
    if (modo & (kFundido | kMezcla)) {
        cursorB.Normaliza();
        if (modo & kMezcla) pose.peso = pesoMezcla;
        RefrescaB();
    }
}

void GEAnimacion3d::SetTiempoNormalizado(float x)
{
    if (!vinculado) return;
    cursorA.tiempo = (static_cast<float>(cursorA.GetNumFrames()) - 1.0f) * x;
    cursorA.Normaliza();
    RefrescaA();
    if ((modo & kMezcla) || ((modo & kFundido) && sincronizaFase)) {
        cursorB.tiempo = (static_cast<float>(cursorB.GetNumFrames()) - 1.0f) * x;
        cursorB.Normaliza();
        RefrescaB();
    }
}

float GEAnimacion3d::GetFraccion() const
{
    const uint32_t n = cursorA.GetNumFrames();
    return n < 2 ? 0.0f : cursorA.tiempo / (static_cast<float>(n) - 1.0f);
}

namespace {

void PasaFrameCursor(GECursorAnimacion& cursor)
{
    const float n = static_cast<float>(cursor.GetNumFrames());
    if (cursor.IsAdelante()) {
        cursor.tiempo += 1.0f;
        if (cursor.tiempo > n) cursor.tiempo -= n;
    } else {
        cursor.tiempo -= 1.0f;
        if (cursor.tiempo < -1.0f) cursor.tiempo += n;
    }
}

}  // namespace

void GEAnimacion3d::PasaFrame()
{
    if (!vinculado) return;
    PasaFrameCursor(cursorA);
    RefrescaA();
    if (modo & (kFundido | kMezcla)) {
        PasaFrameCursor(cursorB);
        RefrescaB();
    }
}

bool GEAnimacion3d::IsEnFinal() const
{
    if (!vinculado || cursorA.GetAnimacion() == nullptr) return true;
    const float ultimo = static_cast<float>(cursorA.GetNumFrames()) - 1.0f;
    return cursorA.IsAdelante() ? cursorA.tiempo >= ultimo : cursorA.tiempo <= 0.0f;
}

bool GEAnimacion3d::IsFueraDeFinal() const
{
    if (!vinculado || cursorA.GetAnimacion() == nullptr) return false;
    const float ultimo = static_cast<float>(cursorA.GetNumFrames()) - 1.0f;
    return cursorA.IsAdelante() ? cursorA.tiempo > ultimo : cursorA.tiempo < 0.0f;
}

int32_t GEAnimacion3d::GetAnimacionActual()
{
    if (!vinculado || cursorA.GetAnimacion() == nullptr) return -1;
    RefrescaA();
    return cursorA.GetIndice();
}

int32_t GEAnimacion3d::GetAnimacionSiguiente()
{
    if (!vinculado || cursorB.GetAnimacion() == nullptr) return -1;
    RefrescaB();
    return cursorB.GetIndice();
}

void GEAnimacion3d::SetTiempoB(float t)
{
    if (!vinculado) return;
    cursorB.tiempo = t;
    cursorB.Normaliza();
    RefrescaB();
}

void GEAnimacion3d::TerminaFundido()
{
    modo &= ~kFundido;
    pose.peso = 0.0f;
    pose.tablaB = GETablaPistas();
}

bool GEAnimacion3d::CalculaPoseAnimacion(int32_t a, float tiempo, uint32_t bucles, const uint32_t mascara[2],
                                         GEPoseMalla& destino, GEControlModelo* controlador, float periodo)
{
    if (!vinculado || malla == nullptr) return false;
    GEParametrosMalla entrada;
    entrada.tablaA = a >= 0 ? datos->GetTablaAnimacion(uint32_t(a)) : GETablaPistas();
    entrada.tiempoA = tiempo;
    entrada.bucles = bucles;
    entrada.mascara[0] = mascara[0];
    entrada.mascara[1] = mascara[1];
    const GERegistroAnimacion* r = a >= 0 ? datos->GetAnimacion(uint32_t(a)) : nullptr;
    entrada.periodoA = periodo > 0.0f ? periodo : (r != nullptr ? static_cast<float>(r->numFrames) : 0.0f);
    return malla->CalculaPose(&entrada, destino, controlador, -1, nullptr) == 0;
}
