// How the patrol's stimulus queue classifies what its soldiers see and hear and the events the
// patrol receives: fixed rules tried in order, the first that applies giving the kind. A kind the
// queue blocks (threshold or ignore byte) is never given.
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/Patrullas/ColaEstimulosPatrulla.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Percepcion/Vista.h"
#include "data/ParGlobal.h"

namespace {

// A seen character's state word, and the bits of it the rules read.
constexpr PalabraEstadoBicho PALABRA_ESTADO = PALABRA_ENTIDAD;
constexpr int32_t ESTADO_OCULTABLE = 4;  // hidden while the global option is on
constexpr int32_t ESTADO_NO_SIGUE = 9;
constexpr uint32_t ESTADO_FUERA_DE_COMBATE = 0x21;
// Physical states in which a character cannot be seen.
constexpr int32_t FISICO_INVISIBLE_1 = 33;
constexpr int32_t FISICO_INVISIBLE_2 = 34;
// Squared distance within which a member notices a character whatever the patrol's mood.
constexpr float DISTANCIA_CERCA_2 = 40000.0f;

// Events the queue sends and receives.
constexpr int32_t EVENTO_PREGUNTA_OBJETIVO = 81;
constexpr int32_t EVENTO_DUDOSO = 184;
constexpr uint32_t CODIGO_DESCUBIERTO = CodigoCuatro("CDES");
constexpr uint32_t CODIGO_SALTA_ALARMA = CodigoCuatro("SALC");

bool Cerca(const Bicho* a, const Bicho* b)
{
    if (a == nullptr || b == nullptr || a->GetEscenario() != b->GetEscenario()) return false;
    const Vector3D& p = a->GetPosicion();
    const Vector3D& q = b->GetPosicion();
    const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    return dx * dx + dy * dy + dz * dz < DISTANCIA_CERCA_2;
}

PosMundo PosicionDe(const Bicho* bicho)
{
    const Vector3D& p = bicho->GetPosicion();
    return {p.x, p.y, p.z, bicho->GetPoligono()};
}

PosMundo PosMundoDe(const PosicionObjetivo& pos)
{
    return {pos.posicion.x, pos.posicion.y, pos.posicion.z, pos.poligono};
}

// What an object sends with event 117: the object, then the target it shows.
struct AvisoObjetivo {
    Bicho* objeto;
    ReferenciaObjetivo* objetivo;
};

int32_t Entero(void* parametro) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(parametro)); }

}  // namespace

bool ColaEstimulosPatrulla::TieneFlag(const Bicho* bicho, int32_t n)
{
    return ((GetCategoriasBicho(bicho) >> n) & 1) != 0;
}

bool ColaEstimulosPatrulla::IsOcultoPorOpcion(const Bicho* bicho) const
{
    if (bicho == nullptr || !bicho->IsEstado(PALABRA_ESTADO, 1u << ESTADO_OCULTABLE)) return false;
    return g_ParGlobal != nullptr && g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato("TEATRILLO"), 0) != 0;
}

bool ColaEstimulosPatrulla::IsVisibleBasico(const Bicho* bicho) const
{
    const int32_t fisico = bicho->GetEstadoFisico();
    return fisico != FISICO_INVISIBLE_1 && fisico != FISICO_INVISIBLE_2 && bicho->GetPoligono() != nullptr &&
           !IsOcultoPorOpcion(bicho);
}

bool ColaEstimulosPatrulla::IsCercaDeMiembro(const Bicho* bicho) const
{
    if (patrulla == nullptr) return false;
    const Bicho* vehiculo = bicho->GetVehiculo();
    for (int32_t i = 0; i < patrulla->GetNumMiembros(); ++i) {
        const Bicho* miembro = patrulla->GetMiembro(i);
        if (miembro == nullptr) continue;
        if (Cerca(bicho, miembro) || Cerca(vehiculo, miembro)) return true;
    }
    return false;
}

bool ColaEstimulosPatrulla::IsVisto(const Bicho* bicho) const
{
    const bool alerta = patrulla != nullptr && patrulla->IsAlerta();
    return (IsVisibleBasico(bicho) && alerta) || IsCercaDeMiembro(bicho);
}

bool ColaEstimulosPatrulla::IsVistoEnCalma(const Bicho* bicho) const
{
    const bool alerta = patrulla != nullptr && patrulla->IsAlerta();
    return IsVisibleBasico(bicho) && !alerta && !IsCercaDeMiembro(bicho);
}

bool ColaEstimulosPatrulla::IsVigilado(const Bicho* bicho) const
{
    if (patrulla == nullptr) return false;
    for (int32_t i = 0; i < patrulla->GetNumMiembros(); ++i) {
        const EntePatrulla::ModoVigia modo = patrulla->GetModoVigia(i);
        const Bicho* miembro = patrulla->GetMiembro(i);
        if (modo == EntePatrulla::VIGIA_NO || miembro == nullptr || miembro->GetVista() == nullptr) continue;
        const ListaVistos& vistos = miembro->GetVista()->GetBichosVistos();
        for (int32_t n = 0; n < vistos.GetCuenta(); ++n) {
            if (vistos[n].bicho.Get() != bicho) continue;
            if (modo == EntePatrulla::VIGIA_TODOS || vistos[n].cerca != 0) return true;
        }
    }
    return false;
}

bool ColaEstimulosPatrulla::IsRetenido(const Bicho* bicho) const
{
    return !bicho->IsEstado(PALABRA_ESTADO, ESTADO_FUERA_DE_COMBATE) && TieneFlag(bicho, 29) && patrulla != nullptr &&
           patrulla->IsFuenteUltimoImpacto(bicho);
}

void ColaEstimulosPatrulla::PreguntaApuntado(Bicho* bicho)
{
    // Whom a character that aims is aiming at: the answer, when it names a target, is a stimulus
    // of its own.
    if (bicho == nullptr || !TieneFlag(bicho, 10) || (patrulla != nullptr && patrulla->IsMiembro(bicho))) return;
    RespuestaPregunta respuesta;
    bicho->RecibeEvento(EVENTO_PREGUNTA_OBJETIVO, &respuesta);
    if (respuesta.codigo < 1 || respuesta.codigo > 6) return;
    ReferenciaObjetivo referencia;
    if (respuesta.codigo % 2 == 1)
        referencia.SetBicho(respuesta.entidad);
    else
        referencia.SetPunto(respuesta.punto);
    AnadeObjetivo(referencia);
}

int32_t ColaEstimulosPatrulla::ClasificaBicho(Bicho* c)
{
    auto regla = [&](int32_t tipo, bool condicion) { return !IsBloqueado(tipo) && condicion; };
    const uint32_t estado = c->GetEstado(PALABRA_ESTADO);
    const int32_t bando = c->GetBandoActual();
    if (regla(6, TieneFlag(c, 1) && IsVisto(c))) return 6;
    if (regla(7, TieneFlag(c, 14) && IsVisto(c))) return 7;
    if (regla(8, TieneFlag(c, 8) && IsVigilado(c))) return 8;
    if (regla(9, TieneFlag(c, 9) && IsVigilado(c))) return 9;
    if (regla(14, TieneFlag(c, 11) && !IsOcultoPorOpcion(c))) return 14;
    if (regla(16, TieneFlag(c, 6))) {
        // The characters riding inside c are seen for themselves.
        if (OcupantesRemolque* ocupantes = c->GetOcupantes()) {
            CIteradorLista<EntradaOcupante*> it;
            for (it.Inicia(&ocupantes->GetLista(), true); !it.IsFinal(); it.Avanza()) {
                Bicho* dentro = it.Actual() != nullptr ? it.Actual()->ocupante : nullptr;
                if (dentro != nullptr && dentro != c) AnadeBichoVisto(dentro, PosicionDe(dentro));
            }
        }
    }
    if (regla(17, TieneFlag(c, 28) && IsRetenido(c))) return 17;
    if (regla(18, TieneFlag(c, 10))) PreguntaApuntado(c);
    if (TieneFlag(c, 2) && !IsCuerpoAvisado(c)) {
        if (regla(21, bando == BANDO_ALEMAN) || regla(22, bando == BANDO_ALIADO)) {
            cuerposAvisados.emplace_back(c);
            return bando == BANDO_ALEMAN ? 21 : 22;
        }
    }
    if (regla(29, TieneFlag(c, 19))) return 29;
    if (regla(30, TieneFlag(c, 27))) return 30;
    if (regla(31, TieneFlag(c, 37))) return 31;
    if (regla(36, TieneFlag(c, 17) && !(estado & (1u << ESTADO_NO_SIGUE)))) return 36;
    if (regla(37, TieneFlag(c, 2) && bando == BANDO_ALEMAN)) return 37;
    if (regla(38, TieneFlag(c, 2) && bando == BANDO_ALIADO)) return 38;
    if (regla(39, TieneFlag(c, 41))) {
        c->RecibeEvento(EVENTO_DUDOSO, nullptr);
        return 39;
    }
    if (regla(40, TieneFlag(c, 40))) return 40;
    if (regla(41, TieneFlag(c, 7))) {
        recuerdo.Actualiza(c);
        if (recuerdo.IsCambiado()) objetoRecordado.Enlaza(c);
    }
    if (regla(42, TieneFlag(c, 24) && patrulla != nullptr && patrulla->IsObjetoCogible(c))) return 42;
    if (regla(43, TieneFlag(c, 38) && patrulla != nullptr && patrulla->IsObjetoCogible(c))) return 43;
    if (regla(46, TieneFlag(c, 1) && IsVistoEnCalma(c))) return 46;
    if (regla(47, TieneFlag(c, 14) && IsVistoEnCalma(c))) return 47;
    return ESTIMULO_PATRULLA_NINGUNO;
}

int32_t ColaEstimulosPatrulla::ClasificaDummy(Dummy* dummy)
{
    Bicho* c = dummy->dueno;
    if (c == nullptr) return ESTIMULO_PATRULLA_NINGUNO;
    const uint64_t puntos = GetCategoriasDummy(dummy);
    auto flag = [&](int32_t n) { return ((puntos >> n) & 1) != 0; };
    auto regla = [&](int32_t tipo, bool condicion) { return !IsBloqueado(tipo) && condicion; };
    if (regla(10, flag(1) && IsVisto(c))) return 10;
    if (regla(11, flag(14) && IsVisto(c))) return 11;
    if (regla(12, flag(8) && IsVigilado(c))) return 12;
    if (regla(13, flag(9) && IsVigilado(c))) return 13;
    if (regla(19, flag(10))) PreguntaApuntado(c);
    if (regla(48, flag(1) && IsVistoEnCalma(c))) return 48;
    if (regla(49, flag(14) && IsVistoEnCalma(c))) return 49;
    return ESTIMULO_PATRULLA_NINGUNO;
}

void ColaEstimulosPatrulla::AnadeBichoVisto(Bicho* bicho, const PosMundo& posicion)
{
    EstimuloPatrulla e;
    e.tipo = ClasificaBicho(bicho);
    if (e.tipo == ESTIMULO_PATRULLA_NINGUNO) return;
    e.valido = 1;
    e.SetFuente(bicho);
    e.posicion = posicion;
    AnadeSiNuevo(e);
}

void ColaEstimulosPatrulla::AnadeDummyVisto(Dummy* dummy, const PosMundo& posicion)
{
    EstimuloPatrulla e;
    e.tipo = ClasificaDummy(dummy);
    if (e.tipo == ESTIMULO_PATRULLA_NINGUNO) return;
    e.valido = 1;
    e.SetFuente(dummy->dueno);
    e.SetFuente2(dummy);
    e.posicion = posicion;
    AnadeSiNuevo(e);
}

void ColaEstimulosPatrulla::AnadeObjetivo(const ReferenciaObjetivo& referencia)
{
    Bicho* bicho = referencia.GetBicho();
    if (bicho == nullptr || IsBichoIgnorado(bicho)) return;
    if (Dummy* dummy = referencia.GetDummy())
        AnadeDummyVisto(dummy, PosMundoDe(referencia.GetPosPuntoAlt()));
    else
        AnadeBichoVisto(bicho, PosMundoDe(referencia.GetPosicion()));
}

void ColaEstimulosPatrulla::AnadeRuido(const Ruido* ruido)
{
    Bicho* fuente = ruido->bicho;
    const int32_t bando = fuente != nullptr ? fuente->GetBandoActual() : -1;
    int32_t tipo = ESTIMULO_PATRULLA_NINGUNO;
    auto regla = [&](int32_t k, bool condicion) {
        if (tipo == ESTIMULO_PATRULLA_NINGUNO && !IsBloqueado(k) && condicion) tipo = k;
    };
    switch (ruido->tipo) {
    case 1:
        if (!IsBloqueado(20) && fuente != nullptr)
            PreguntaApuntado(fuente->GetPortador() != nullptr ? fuente->GetPortador() : fuente);
        regla(25, bando == BANDO_ALIADO);
        break;
    case -1: regla(23, true); break;
    case 8: regla(26, true); break;
    case 12: regla(27, true); break;
    case 4: regla(28, bando == BANDO_ALIADO || bando == BANDO_NEUTRAL); break;
    case 14: regla(32, true); break;
    case 5: regla(33, true); break;
    case 11: regla(34, true); break;
    case 7: regla(35, true); break;
    case 6: regla(44, true); break;
    case 16: regla(50, true); break;
    default: break;
    }
    if (tipo == ESTIMULO_PATRULLA_NINGUNO) return;
    EstimuloPatrulla e;
    e.tipo = tipo;
    e.valido = 1;
    e.SetFuente(fuente);
    // The height is the floor's under the noise.
    const float z = ruido->poligono != nullptr ? ruido->poligono->GetAlturaEn(ruido->posicion.x, ruido->posicion.y)
                                               : ruido->posicion.z;
    e.posicion = {ruido->posicion.x, ruido->posicion.y, z, ruido->poligono};
    AnadeSiNuevo(e);
}

void ColaEstimulosPatrulla::ProcesaPercepcion(const ListaVistos* bichos, const ListaVistos* dummies,
                                              CLista<Ruido*>* ruidos)
{
    if (bichos != nullptr)
        for (int32_t i = bichos->GetCuenta() - 1; i >= 0; --i) {
            Bicho* visto = (*bichos)[i].bicho.Get();
            if (visto != nullptr && !IsBichoIgnorado(visto)) AnadeBichoVisto(visto, PosicionDe(visto));
        }
    if (dummies != nullptr)
        for (int32_t i = dummies->GetCuenta() - 1; i >= 0; --i) {
            Dummy* visto = (*dummies)[i].dummy.Get();
            if (visto == nullptr || visto->dueno == nullptr || IsBichoIgnorado(visto->dueno)) continue;
            Vector3D donde;
            PoligonoMapa* poligono = nullptr;
            if (!visto->GetPosicion(donde, poligono)) continue;
            AnadeDummyVisto(visto, {donde.x, donde.y, donde.z, poligono});
        }
    if (ruidos != nullptr) {
        CIteradorLista<Ruido*> it;
        for (it.Inicia(ruidos, true); !it.IsFinal(); it.Avanza())
            if (it.Actual() != nullptr) AnadeRuido(it.Actual());
    }
}

void ColaEstimulosPatrulla::AnadeEvento(int32_t codigo, void* parametro)
{
    EstimuloPatrulla e;
    switch (codigo) {
    case 3:
    case 5:
        e.tipo = codigo;
        e.dato = Entero(parametro);
        break;
    case 38: {
        // A character that shows itself to the patrol: seen at its own place.
        auto* bicho = static_cast<Bicho*>(parametro);
        if (bicho == nullptr || GetCaraMundoSentidos().IsInvisibles() || IsBichoIgnorado(bicho)) return;
        AnadeBichoVisto(bicho, PosicionDe(bicho));
        return;
    }
    case 50: {
        // The parameter points at the mission event's code.
        uint32_t mision = 0;
        if (parametro != nullptr) std::memcpy(&mision, parametro, sizeof mision);
        e.dato = static_cast<int32_t>(mision);
        e.tipo = mision == CODIGO_DESCUBIERTO ? 0 : mision == CODIGO_SALTA_ALARMA ? 1 : 4;
        break;
    }
    case 85: {
        auto* bicho = static_cast<Bicho*>(parametro);
        if (bicho == nullptr) return;
        e.tipo = 51;
        e.SetFuente(bicho);
        e.posicion = PosicionDe(bicho);
        break;
    }
    case 117: {
        const auto* aviso = static_cast<const AvisoObjetivo*>(parametro);
        if (aviso == nullptr || aviso->objetivo == nullptr) return;
        ReferenciaObjetivo referencia;
        referencia.Copia(*aviso->objetivo);
        AnadeObjetivo(referencia);
        return;
    }
    case 186:
        e.tipo = 45;
        e.dato = Entero(parametro);
        break;
    default: return;
    }
    e.valido = 1;
    Anade(e);
}
