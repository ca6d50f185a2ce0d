#include "Juego/Animadores/EmisorEfectos.h"

#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GEPresetsParticulas.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Escenarios/Escenario.h"

#include <cmath>
#include <new>
#include <strings.h>

namespace {

enum class FormaEfecto { Chapoteo, Chispa, Soplete, Burbujas, Humillo };

struct FilaTipoEfecto {
    const char* nombre;
    FormaEfecto forma;
    int32_t parametro;
    int32_t variante;  // splashes: the preset's variant; bubbles: the period
    int32_t flag;  // bubbles only
};

// Kind -> the effect made and its creation values.
constexpr FilaTipoEfecto kTiposEfecto[NUM_TIPOS_EFECTO_EMISOR] = {
    {"CHAPOTEO_NORMAL", FormaEfecto::Chapoteo, 35, 0, 0},
    {"CHAPOTEO_SUAVE", FormaEfecto::Chapoteo, 30, 1, 0},
    {"CHAPOTEO_ESTELA", FormaEfecto::Chapoteo, 25, 2, 0},
    {"CHAPOTEO_ESTELA_EMBARCACION", FormaEfecto::Chapoteo, 60, 3, 0},
    {"CHAPOTEO_DUCHA", FormaEfecto::Chapoteo, 55, 4, 0},
    {"CHISPA_NORMAL", FormaEfecto::Chispa, 10, 0, 0},
    {"CHISPA_SMALL", FormaEfecto::Chispa, 7, 0, 0},
    {"LLAMA_SOPLETE", FormaEfecto::Soplete, 10, 0, 0},
    {"BUBBLES_SUPERFICIE", FormaEfecto::Burbujas, 25, 80, 1},
    {"BUBBLES_UNDERWATER", FormaEfecto::Burbujas, 30, 80, 0},
    {"BUBBLES_ARPON", FormaEfecto::Burbujas, 50, 0, 0},
    {"HUMILLO", FormaEfecto::Humillo, 70, 0, 0},
    {"HUMO_TREN", FormaEfecto::Humillo, 25, 0, 0},
    {"CHAPOTEO_ESTELA_EMBARCACION_GORDA", FormaEfecto::Chapoteo, 600, 5, 0},
};

bool IsContinuo(int32_t tipo) { return tipo >= EFECTO_CHAPOTEO_ESTELA && tipo < NUM_TIPOS_EFECTO_EMISOR; }

template <class T>
std::unique_ptr<GESistemaParticulas> Nuevo()
{
    return std::unique_ptr<GESistemaParticulas>(new (std::nothrow) T);
}

}  // namespace

int32_t GetTipoEfecto(const char* nombre)
{
    for (int32_t i = 0; nombre != nullptr && i < NUM_TIPOS_EFECTO_EMISOR; ++i)
        if (strcasecmp(nombre, kTiposEfecto[i].nombre) == 0) return i;
    return EFECTO_CHAPOTEO_ESTELA;
}

const char* GetNombreTipoEfecto(int32_t tipo)
{
    return tipo >= 0 && tipo < NUM_TIPOS_EFECTO_EMISOR ? kTiposEfecto[tipo].nombre : nullptr;
}

std::unique_ptr<GESistemaParticulas> CreaParteEfecto(int32_t tipo, const Vector3D& posicion, const Vector3D& direccion,
                                                     const uint8_t* colores)
{
    if (tipo < 0 || tipo >= NUM_TIPOS_EFECTO_EMISOR) return nullptr;
    const FilaTipoEfecto& f = kTiposEfecto[tipo];
    const float p[3] = {posicion.x, posicion.y, posicion.z};
    const float d[3] = {direccion.x, direccion.y, direccion.z};
    const float cero[3] = {0.0f, 0.0f, 0.0f};
    std::unique_ptr<GESistemaParticulas> s;
    int32_t r = 1;
    switch (f.forma) {
    case FormaEfecto::Chapoteo:
        if ((s = Nuevo<GEParticulasChapoteo>()))
            r = static_cast<GEParticulasChapoteo&>(*s).Crea(f.parametro, p, d, f.variante);
        break;
    case FormaEfecto::Chispa:
        if ((s = Nuevo<GEParticulasChispas>())) r = static_cast<GEParticulasChispas&>(*s).Crea(f.parametro, p, d);
        break;
    case FormaEfecto::Soplete:
        if ((s = Nuevo<GEParticulasSoplete>())) r = static_cast<GEParticulasSoplete&>(*s).Crea(f.parametro, p, d);
        break;
    case FormaEfecto::Burbujas:
        if ((s = Nuevo<GEParticulasBurbujas>())) {
            auto& b = static_cast<GEParticulasBurbujas&>(*s);
            r = b.Crea(uint32_t(f.parametro), p, cero, f.variante, f.flag);
            if (r == 0 && colores != nullptr)
                b.SetColores(colores[0], colores[1], colores[2], colores[3], colores[4], colores[5]);
        }
        break;
    case FormaEfecto::Humillo:
        if ((s = Nuevo<GEParticulasHumillo>())) r = static_cast<GEParticulasHumillo&>(*s).Crea(f.parametro, p, d);
        break;
    }
    if (s == nullptr || r != 0) return nullptr;
    s->Enciende();
    return s;
}

int32_t EmisorEfectos::Crea(int32_t esc, const Vector3D& pos, uint32_t ang, int32_t n, float radio, float altura,
                            bool capa2)
{
    Libera();
    numEmisores = n;
    terminado = 1;
    frame = 0;
    animador = nullptr;
    escenario = esc;
    posicion = pos;
    angulo = ang;
    enCapa2 = capa2 ? 1 : 0;
    CapasVista* capas = GetServiciosAnimador().GetCapas(esc);
    if (capas == nullptr || n <= 0) return 1;
    emisores.reset(new (std::nothrow) EmisorEfecto[size_t(n)]);
    if (!emisores) return 1;
    GEObjetoGrafico* o = capas->CreaObjetoEnCapa(enCapa2 ? 2 : 0);
    if (o == nullptr || o->SetNumPartes(uint32_t(n)) != 0) {
        if (o != nullptr) capas->BorraObjeto(o);
        emisores.reset();
        return 1;
    }
    o->posicionDibujo[0] = o->posicionReferencia[0] = pos.x;
    o->posicionDibujo[1] = o->posicionReferencia[1] = pos.y;
    o->posicionDibujo[2] = o->posicionReferencia[2] = pos.z;
    o->angulo = int32_t(ang);
    if (radio > 0.0f && altura >= 0.0f) o->GetReferencia().SetPunto(radio, altura);
    objeto = o;
    creado = 1;
    return 0;
}

void EmisorEfectos::Libera()
{
    if (!creado) return;
    for (int32_t i = 0; i < numEmisores; ++i)
        if (emisores[i].definido && emisores[i].parte != nullptr) {
            QuitaParte(i);
            emisores[i].acabado = 1;
        }
    emisores.reset();
    if (CapasVista* capas = GetServiciosAnimador().GetCapas(escenario)) capas->BorraObjeto(objeto);
    objeto = nullptr;
    creado = 0;
}

EmisorEfecto* EmisorEfectos::Definido(int32_t i) const
{
    if (!creado || i < 0 || i >= numEmisores || !emisores[i].definido) return nullptr;
    return &emisores[i];
}

void EmisorEfectos::SetEmisor(int32_t i, int32_t tipo, const Vector3D& pos, const Vector3D& dir, int32_t primero,
                              int32_t ultimo)
{
    if (!creado || i < 0 || i >= numEmisores) return;
    EmisorEfecto& e = emisores[i];
    if (e.parte != nullptr) QuitaParte(i);
    e.definido = 1;
    e.acabado = e.pausado = e.desaparece = 0;
    e.tipo = tipo;
    e.primerFrame = primero;
    e.ultimoFrame = ultimo;
    e.posicion = pos;
    e.direccion = dir;
}

void EmisorEfectos::SetPosEmisor(int32_t i, const Vector3D& pos)
{
    if (!creado || i < 0 || i >= numEmisores) return;
    emisores[i].posicion = pos;
}

void EmisorEfectos::SetDirEmisor(int32_t i, const Vector3D& dir)
{
    if (!creado || i < 0 || i >= numEmisores) return;
    emisores[i].direccion = dir;
}

void EmisorEfectos::SetFlagEmisor(int32_t i, bool v)
{
    if (EmisorEfecto* e = Definido(i)) e->desaparece = v ? 1 : 0;
}

void EmisorEfectos::MuestraParte(int32_t i, bool mostrar)
{
    EmisorEfecto& e = emisores[i];
    if (e.parte == nullptr) return;
    if (!mostrar) {
        // It stops emitting; what it emitted fades out by itself.
        e.parte->Apaga();
        return;
    }
    if (GEParteGrafica* holder = objeto->GetParte(uint32_t(i))) holder->Muestra();
    // A one-shot burst that has run out is not started again: it is made anew.
    const bool agotada = (e.parte->flags & GESistemaParticulas::UN_DISPARO) && e.parte->IsTerminado();
    if (!agotada) e.parte->Enciende();
}

void EmisorEfectos::EnciendeEmisor(int32_t i)
{
    if (EmisorEfecto* e = Definido(i)) {
        e->pausado = 0;
        MuestraParte(i, true);
    }
}

void EmisorEfectos::ApagaEmisor(int32_t i)
{
    if (EmisorEfecto* e = Definido(i)) {
        e->pausado = 1;
        MuestraParte(i, false);
    }
}

void EmisorEfectos::ActivaTodos()
{
    for (int32_t i = 0; creado && i < numEmisores; ++i) EnciendeEmisor(i);
}

void EmisorEfectos::DesactivaTodos()
{
    for (int32_t i = 0; creado && i < numEmisores; ++i) ApagaEmisor(i);
}

void EmisorEfectos::QuitaParte(int32_t i)
{
    EmisorEfecto& e = emisores[i];
    if (e.parte != nullptr) e.parte->Detiene();
    // The holder forgets the effect as the slot deletes it; then the effect goes.
    objeto->SetParte(nullptr, uint32_t(i));
    e.parte.reset();
}

void EmisorEfectos::HazParte(int32_t i)
{
    EmisorEfecto& e = emisores[i];
    if (e.parte != nullptr) return;
    const Escenario* esc = GetServiciosAnimador().GetEscenario(escenario);
    std::unique_ptr<GESistemaParticulas> s =
        CreaParteEfecto(e.tipo, e.posicion, e.direccion, esc != nullptr ? esc->coloresBurbujas : nullptr);
    if (s == nullptr) return;
    auto* holder = new (std::nothrow) GEParteParticulas;
    if (holder == nullptr) return;
    holder->Crea(s.get());
    holder->Muestra();
    if (objeto->SetParte(holder, uint32_t(i)) != 0) {
        delete holder;
        return;
    }
    e.parte = std::move(s);
}

void EmisorEfectos::PasoParte(EmisorEfecto& e)
{
    if (e.parte == nullptr) return;
    e.acabado = e.parte->IsTerminado() ? 1 : 0;
    if (e.acabado) return;
    const float p[3] = {e.posicion.x, e.posicion.y, e.posicion.z};
    const float d[3] = {e.direccion.x, e.direccion.y, e.direccion.z};
    e.parte->SetOrigen(p);
    e.parte->SetVelocidad(d);
    e.parte->Actualiza();
}

void EmisorEfectos::Retira(int32_t i)
{
    QuitaParte(i);
    emisores[i].acabado = 0;
    emisores[i].definido = 0;
}

void EmisorEfectos::PasoContinuo(int32_t i)
{
    EmisorEfecto& e = emisores[i];
    const bool pasada = e.ultimoFrame != -1 && frame > e.ultimoFrame;
    if (frame >= e.primerFrame && !e.pausado) {
        HazParte(i);
        if (!pasada) MuestraParte(i, true);
    }
    PasoParte(e);
    if (!pasada) return;
    if (e.desaparece) {
        e.pausado = 1;
        MuestraParte(i, false);
        if (e.acabado) Retira(i);
    } else {
        MuestraParte(i, false);
    }
}

void EmisorEfectos::PasoRafaga(int32_t i)
{
    EmisorEfecto& e = emisores[i];
    const bool pasada = e.ultimoFrame != -1 && frame > e.ultimoFrame;
    const bool antesDeVentana = frame <= e.primerFrame && e.primerFrame <= frame + 4;
    if (pasada || antesDeVentana) {
        if (e.parte != nullptr) QuitaParte(i);
        e.acabado = 1;
    }
    // Past its window a burst is not made again: it would fire anew every tick.
    if (frame >= e.primerFrame && !pasada && !e.pausado) HazParte(i);
    PasoParte(e);
    if (e.desaparece && e.acabado) Retira(i);
}

void EmisorEfectos::Actualiza()
{
    if (objeto == nullptr || !emisores) {
        terminado = 1;
        return;
    }
    if (animador != nullptr) frame = int32_t(std::trunc(animador->GetFrameActual()));
    objeto->posicionDibujo[0] = objeto->posicionReferencia[0] = posicion.x;
    objeto->posicionDibujo[1] = objeto->posicionReferencia[1] = posicion.y;
    objeto->posicionDibujo[2] = objeto->posicionReferencia[2] = posicion.z;
    objeto->angulo = int32_t(angulo);
    bool todos = true;
    for (int32_t i = 0; i < numEmisores; ++i) {
        EmisorEfecto& e = emisores[i];
        if (!e.definido) continue;
        if (IsContinuo(e.tipo))
            PasoContinuo(i);
        else
            PasoRafaga(i);
        // A removed emitter (acabado cleared) counts once more as running.
        if (!e.acabado) todos = false;
    }
    terminado = todos ? 1 : 0;
    if (animador == nullptr) ++frame;
}

void EmisorEfectos::CambiaEscenario(int32_t nuevo)
{
    if (!creado || nuevo == escenario) return;
    ServiciosAnimador& s = GetServiciosAnimador();
    CapasVista* viejas = s.GetCapas(escenario);
    CapasVista* nuevas = s.GetCapas(nuevo);
    if (viejas == nullptr || nuevas == nullptr) return;
    if (viejas->TrasladaObjeto(*nuevas, objeto) != 0) return;
    escenario = nuevo;
}

GEReferenciaOrden* EmisorEfectos::GetReferenciaOrden() const
{
    return objeto != nullptr ? &objeto->GetReferencia() : nullptr;
}

bool EmisorEfectos::IsVisibleEsteFrame() const
{
    return objeto != nullptr && objeto->frame == GetServiciosAnimador().GetFrameMision();
}

const EmisorEfecto* EmisorEfectos::GetEmisor(int32_t i) const
{
    if (!creado || i < 0 || i >= numEmisores) return nullptr;
    return &emisores[i];
}
