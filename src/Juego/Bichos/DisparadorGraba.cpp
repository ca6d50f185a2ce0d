// The shooter's save block, one routine for both directions.
//
// The block starts with a form byte. 0 and 1 are the short form of earlier saves: that byte is
// the weapon-in-hand byte and the four references of the weapon in hand follow, nothing else.
// 2 is the full form: a 32-bit length, then that many bytes holding, in order, the weapon in hand
// (its byte and its four references), the own weapon's item kind, the state, the drawn,
// straight-fire, list-changed and forced-target bytes, the target type, the target and the forced
// target (tracked references), the target point with its floor, the aim point, the aiming
// controller, the firing timer behind a presence byte, and the weapon in hand's shot object behind
// its weapon kind (0 for none; full-form blocks of earlier saves end before it). The length is
// checked against the bytes left before anything is read, the fields are read from those bytes alone and must use them all,
// so a short or malformed block is refused without reading past it. A short-form block loads with
// everything it does not hold at its defaults.
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Comun/CadenaCampos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

ServiciosDisparador& S() { return GetServiciosDisparador(); }

constexpr uint8_t FORMA_COMPLETA = 2;
// Far more than the fields and any timer record take: a longer length is a damaged block.
constexpr uint32_t TAM_MAXIMO_BLOQUE = 65536;
constexpr int32_t MODO_APUNTADO_MAXIMO = 4;

// The shooter's fields: the chain of every save block, with no kind of field of its own.
class Cadena : public CadenaCampos<Cadena> {
public:
    using CadenaCampos::CadenaCampos;
};

bool Byte(uint8_t b) { return b <= 1; }

}  // namespace

// What the block names that is not a field of its own: the weapon in hand and the own weapon.
struct Disparador::Guardado {
    uint8_t hay = 0;
    Bicho* refs[4] = {};
    // The own weapon's item kind (0 none); unknown in the short form.
    int32_t tipoPropia = 0;
    bool conPropia = false;
};

int32_t ControlApuntado::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    Cadena c(direccion, flujo);
    c.V(configurado, modo, frame, numFrames, animacion, animacionArma);
    c.Falla(!c.fallo && GrabaCargaBytes(flujo, direccion, registroArma, sizeof registroArma) != 0);
    c.Vec(punto);
    c.Falla(!Byte(configurado) || modo < 0 || modo > MODO_APUNTADO_MAXIMO || frame < 0 || numFrames < 0 ||
            frame > numFrames || animacion < -1 || animacionArma < -1);
    return c.fallo ? 1 : 0;
}

int32_t Disparador::SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo, Guardado& g)
{
    Cadena c(direccion, flujo);
    c.V(g.hay);
    for (Bicho*& r : g.refs) c.B(r);
    c.V(g.tipoPropia, estado, desenfundado, disparoRecto, listaCambiada, objetivoForzado, tipoObjetivo);
    c.Falla(!c.fallo && objetivo.GrabaCarga(direccion, flujo) != 0);
    c.Falla(!c.fallo && GrabaCargaPosMundo(direccion, &puntoObjetivo, &sectorObjetivo, flujo) != 0);
    c.Vec(puntoMira);
    c.Falla(!c.fallo && referenciaForzada.GrabaCarga(direccion, flujo) != 0);
    c.Falla(!c.fallo && apuntado.Serializa(direccion, flujo) != 0);
    // The timer is the weapons' own record; a block that has one needs a timer to read it into.
    uint8_t conTemporizador = temporizador != nullptr ? 1 : 0;
    c.V(conTemporizador).Falla(!Byte(conTemporizador));
    if (!c.fallo && conTemporizador != 0)
        c.Falla(temporizador == nullptr || S().SerializaTemporizador(temporizador, direccion, flujo) != 0);
    if (!c.fallo && direccion == CARGA && conTemporizador == 0 && temporizador != nullptr)
        S().LimpiaTemporizador(temporizador);
    // The shot object of the weapon in hand behind its weapon kind (0 for none), so that a burst or
    // a shell under way goes on after a load; the blocks of earlier saves end before it.
    if (direccion != CARGA) {
        ArmaEnMano* ranura = armaPendiente != 0 ? &disparoCargado : hayArmaEnMano != 0 ? armaEnMano.arma : nullptr;
        int32_t tipo = ranura != nullptr && ranura->disparo != nullptr ? ranura->tipoArma : 0;
        c.V(tipo);
        if (!c.fallo && tipo != 0) c.Falla(ranura->Serializa(GRABA, flujo) != 0);
    } else {
        disparoCargado.Libera();
        if (!c.fallo && flujo->GetRestantes() > 0) {
            int32_t tipo = 0;
            c.V(tipo).Falla(tipo < 0 || tipo >= NUM_TIPOS_ARMA);
            disparoCargado.tipoArma = c.fallo ? 0 : tipo;
            if (!c.fallo && tipo != 0) c.Falla(disparoCargado.Serializa(CARGA, flujo) != 0);
            if (c.fallo) disparoCargado.Libera();
        }
    }
    g.conPropia = true;
    c.Falla(!Byte(g.hay) || g.tipoPropia < 0 || estado < DISPARADOR_NADA || estado > DISPARADOR_OBJETIVO_PERDIDO ||
            !Byte(desenfundado) || !Byte(disparoRecto) || !Byte(listaCambiada) || !Byte(objetivoForzado) ||
            tipoObjetivo < OBJETIVO_NINGUNO || tipoObjetivo > OBJETIVO_PUNTO);
    return c.fallo ? 1 : 0;
}

void Disparador::AplicaCarga(const Guardado& g, Bicho* propietario)
{
    ServiciosDisparador& s = S();
    dueno = propietario;
    apuntado.dueno = propietario;
    if (temporizador != nullptr) s.VinculaTemporizador(temporizador, propietario);
    // The list of the owner's weapons, and the own weapon the save names.
    if (armas.configurado == 0 || armas.dueno != propietario) {
        armas.SetDueno(propietario);
    } else {
        armas.Actualiza(true);
    }
    if (g.conPropia) {
        ArmaEnMano& propia = armas.armaPropia;
        if (g.tipoPropia != 0 &&
            (propia.configurado == 0 || propia.tipoObjeto != g.tipoPropia || propia.dueno != propietario)) {
            armas.AnadeArmaPropia(g.tipoPropia, propietario);
        } else if (g.tipoPropia == 0 && propia.configurado != 0) {
            propia.Libera();
            armas.Actualiza(true);
        }
    }
    // The weapon in hand, when the owner's items are there already; else once they are.
    armaPendiente = 0;
    for (Bicho*& r : refsPendientes) r = nullptr;
    EntradaArma e;
    if (g.hay != 0 && armas.BuscaEntrada(g.refs[0], g.refs[1], g.refs[2], g.refs[3], e)) {
        PonEnMano(e);
        AdoptaDisparoCargado();
        return;
    }
    PonEnMano({});
    if (g.hay == 0) {
        disparoCargado.Libera();
        return;
    }
    armaPendiente = 1;
    for (int32_t i = 0; i < 4; ++i) refsPendientes[i] = g.refs[i];
}

void Disparador::ReanudaTrasCarga()
{
    if (armaPendiente == 0 || dueno == nullptr) return;
    armaPendiente = 0;
    armas.Actualiza(true);
    EntradaArma e;
    if (!armas.BuscaEntrada(refsPendientes[0], refsPendientes[1], refsPendientes[2], refsPendientes[3], e))
        armas.EligeMejor(e);
    for (Bicho*& r : refsPendientes) r = nullptr;
    PonEnMano(e);
    AdoptaDisparoCargado();
}

void Disparador::AdoptaDisparoCargado()
{
    ArmaEnMano* ranura = hayArmaEnMano != 0 ? armaEnMano.arma : nullptr;
    if (ranura != nullptr && disparoCargado.disparo != nullptr && ranura->tipoArma == disparoCargado.tipoArma)
        std::swap(ranura->disparo, disparoCargado.disparo);
    disparoCargado.Libera();
}

int32_t Disparador::CargaAntigua(FlujoGrabaCarga* flujo, Bicho* propietario)
{
    Guardado g;
    g.hay = hayArmaEnMano;
    for (Bicho*& r : g.refs)
        if (GrabaCargaBicho(CARGA, &r, flujo) != 0) return 1;
    // Everything the short form does not hold starts as a shooter that has just been bound.
    estado = DISPARADOR_NADA;
    desenfundado = disparoRecto = listaCambiada = objetivoForzado = 0;
    tipoObjetivo = OBJETIVO_NINGUNO;
    objetivo.Limpia();
    referenciaForzada.Limpia();
    puntoObjetivo = puntoMira = {};
    sectorObjetivo = nullptr;
    // The weapon's animation-set record is not in the short form: the one read at binding stays.
    uint8_t registro[sizeof apuntado.registroArma];
    std::memcpy(registro, apuntado.registroArma, sizeof registro);
    apuntado.Reinicia();
    std::memcpy(apuntado.registroArma, registro, sizeof registro);
    apuntado.configurado = propietario != nullptr ? 1 : 0;
    if (temporizador == nullptr) temporizador = S().CreaTemporizador();
    if (temporizador != nullptr) S().LimpiaTemporizador(temporizador);
    disparoCargado.Libera();
    AplicaCarga(g, propietario);
    return 0;
}

int32_t Disparador::Serializa(int32_t direccion, FlujoGrabaCarga* flujo, Bicho* propietario)
{
    if (flujo == nullptr) return 1;
    if (direccion != CARGA) {
        Guardado g;
        if (armaPendiente != 0) {
            // Not found again yet: saved as it was read.
            g.hay = 1;
            for (int32_t i = 0; i < 4; ++i) g.refs[i] = refsPendientes[i];
        } else {
            armas.Actualiza(true);
            ActualizaArmaEnMano();
            g.hay = hayArmaEnMano;
            if (hayArmaEnMano != 0 && armaEnMano.arma != nullptr) {
                g.refs[0] = armaEnMano.arma->dueno;
                g.refs[1] = armaEnMano.arma->objeto;
                if (armaEnMano.municion != nullptr) {
                    g.refs[2] = armaEnMano.municion->cargador;
                    g.refs[3] = armaEnMano.municion->dueno;
                }
            }
        }
        g.tipoPropia = armas.armaPropia.configurado != 0 ? armas.armaPropia.tipoObjeto : 0;
        FlujoEscrituraMemoria campos(256, 256);
        if (SerializaCampos(GRABA, &campos, g) != 0) return 1;
        uint32_t tamano = 0;
        const uint8_t* datos = campos.GetDatos(tamano);
        uint8_t forma = FORMA_COMPLETA;
        if (tamano > TAM_MAXIMO_BLOQUE || GrabaCargaValor(GRABA, &forma, flujo) != 0 ||
            GrabaCargaValor(GRABA, &tamano, flujo) != 0)
            return 1;
        return tamano == 0 || GrabaCargaBytes(flujo, GRABA, const_cast<uint8_t*>(datos), tamano) == 0 ? 0 : 1;
    }
    Bicho* duenoCarga = propietario != nullptr ? propietario : dueno;
    uint8_t forma = 0;
    if (GrabaCargaValor(CARGA, &forma, flujo) != 0) return 1;
    if (forma <= 1) {
        hayArmaEnMano = forma;
        return CargaAntigua(flujo, duenoCarga);
    }
    uint32_t tamano = 0;
    if (forma != FORMA_COMPLETA || GrabaCargaValor(CARGA, &tamano, flujo) != 0 || tamano > TAM_MAXIMO_BLOQUE ||
        tamano > flujo->GetRestantes())
        return 1;
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[tamano > 0 ? tamano : 1]);
    if (!bytes || GrabaCargaBytes(flujo, CARGA, bytes.get(), tamano) != 0) return 1;
    FlujoLecturaMemoria campos;
    campos.SetDatos(bytes.get(), tamano);
    if (temporizador == nullptr) temporizador = S().CreaTemporizador();
    Guardado g;
    if (SerializaCampos(CARGA, &campos, g) != 0 || campos.GetRestantes() != 0) return 1;
    AplicaCarga(g, duenoCarga);
    return 0;
}
