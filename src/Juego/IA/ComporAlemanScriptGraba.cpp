// The soldier's "ALES" block, one routine for both directions: the initialised byte (nothing
// follows when 0), the owner by name, the tag, every field of the behaviour in a fixed order (the
// argument records of every activity included, so that a soldier resumes in the middle of
// anything), the parts, and the tag again. Parts are behind presence bytes; counts are checked
// against the bytes left before anything is made for them.
#include <algorithm>
#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/CamposGraba.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/EjecutorScript.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

constexpr char ETIQUETA[4] = {'A', 'L', 'E', 'S'};
// What a saved bicho name and a saved position take at least.
constexpr uint64_t TAM_MINIMO_BICHO = 4;
constexpr uint64_t TAM_MINIMO_POSICION = 12;

class Campos : public CamposGraba {
public:
    Campos(int32_t direccion, FlujoGrabaCarga* flujo) : CamposGraba(direccion, flujo) {}
    Campos& Etiqueta()
    {
        CamposGraba::Etiqueta(ETIQUETA);
        return *this;
    }
};

}  // namespace

void ComporAlemanScript::FallaCarga()
{
    LiberaPartes();
    Compor::Libera();
    dueno = nullptr;
}

int32_t ComporAlemanScript::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (!direccion) {
        if (inicializado) LiberaPartes();
        Reinicia();
        Compor::Libera();
        dueno = nullptr;
    }
    // The initialised byte and the owner.
    if (Compor::Serializa(direccion, flujo) != 0) {
        if (!direccion) FallaCarga();
        return 1;
    }
    if (!inicializado) return 0;
    bool bien = SerializaCampos(direccion, flujo) == 0;
    if (bien && !direccion) {
        // The parts told of each other again, the torch found again by the owner's name.
        if (conoVision) conoVision->SetGestorMovimiento(gestorMovimiento.get());
        if (gestorMuerte) gestorMuerte->SetGestorMovimiento(gestorMovimiento.get());
        if (gestorMovimiento) gestorMovimiento->SetArmas(disparador.get());
        if (tengoLinterna && dueno != nullptr && g_Mundo != nullptr)
            luzLinterna = g_Mundo->BuscaLuz(GetNombreBicho(dueno));
        if (dueno != nullptr) dueno->SetTipoCompor(TIPO_COMPOR_SOLDADO, &bloque);
        FijaNacionalidad();
    }
    if (!bien) {
        if (!direccion) FallaCarga();
        return 1;
    }
    return 0;
}

namespace {

// Whether a running activity of the posts and vices is in one of its own phases.
bool FaseDeActividad(const BloquePublicoSoldado& b)
{
    if (b.estado != SOLDADO_ACTIVIDAD) return true;
    struct Rango {
        int32_t actividad, primera, ultima;
    };
    static constexpr Rango RANGOS[] = {{13, 50, 53},   {14, 54, 56},   {19, 72, 73},   {20, 74, 75},  {21, 76, 77},
                                       {24, 84, 86},   {27, 88, 91},   {28, 0, 0},     {29, 92, 94},  {30, 95, 102},
                                       {32, 105, 109}, {33, 110, 110}, {34, 112, 115}, {36, 123, 126}};
    for (const Rango& r : RANGOS)
        if (r.actividad == b.actividad) return b.faseActividad >= r.primera && b.faseActividad <= r.ultima;
    return true;
}

// Whether a loaded search round an object (activity 14) holds values the search can reach; a
// block with any other value is refused, so the soldier never steps off the outline: a sub-step
// 0 to 3, at most two corners left to stop at, a pause of at most 40 ticks and, while the soldier
// goes round, a corner of the outline he goes round.
bool RodeoValido(const ComporAlemanScript& s)
{
    const int32_t* w = s.args.act14Palabras;
    if (w[2] < 0 || w[2] > 3 || w[1] < 0 || w[1] > 2 || w[3] < -1 || w[3] > 40) return false;
    const BloquePublicoSoldado& b = s.bloque;
    const bool rodeando = b.estado == SOLDADO_ACTIVIDAD && b.actividad == 14 && b.faseActividad == 56;
    return !rodeando || (w[0] >= 0 && uint32_t(w[0]) < s.paresPuntos.cuenta);
}

}  // namespace

int32_t ComporAlemanScript::SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    Argumentos& a = args;
    BloquePublicoSoldado& b = bloque;
    Campos c(direccion, flujo);
    c.Etiqueta();
    c.V(b.flagsPublicos, b.tipoArma, b.tipoComando, b.estado, b.actividad, b.faseActividad, b.faseComando, alertado,
        ticksAlerta, tiempoParaLaCalma, flags, escaneando, listasAntesDeFantasma);
    c.P(a.posComando4).RO(a.act1).OP(a.act1Pos).V(tiempoApuntandoFijo, a.act1Palabra5).B(a.act1Bicho).A(a.act1Palabras);
    c.V(gritoHeridoDado, tengoLinterna, faseLinterna, tieneFocoAsociado).B(bichoFoco).LuzNombrada(focoAsociado);
    c.V(noMirarAlPerro, tiempoSenuelo, tiempoTabaco, tiempoCadaver, tiempoAtontado, tiempoAtontadoFacil,
        tiempoEmpujado);
    c.R(a.act27).A(a.act27Palabras).V(a.act27Byte, rol, soyBuzo, francotiradorApuntando, a.act25Palabra1);
    c.A(a.act25Bloque).A(a.act25Palabras).V(a.act25Byte2, a.vigiaArgumento, a.vigiaByte).A(a.vigiaPalabras);
    c.N(nombreArtillero).B(artillero).RO(a.act24).V(a.palabraCompartida).A(a.act24Palabras);
    c.N(zonaDisparoCanon).V(indiceZonaDisparoCanon).B(armaEstatica);
    c.V(a.act30Valor).RO(a.act30Objetivo).RO(a.act30Objetivo2).P(a.act30Pos).V(a.act30Palabra, a.act30Byte);
    c.V(escuchaSonidos, a.ticksTortura).B(torturado).N(nombreTorturado).V(a.varianteTortura).B(a.bichoAsociado);
    c.O(a.act2).V(a.volverAlScriptTrasAtaque, a.ataqueSinObjetivo).O(a.agresor).OD(a.agresorAlt);
    c.V(a.atontadoRecuperando, a.ticksAtontado, a.faseAtontado, a.duracionAtontado, a.faseDerribado, a.flagsDerribado,
        a.ticksDerribado, a.faseAtado, a.flagsAtado, a.ticksAtado, a.desnudo, armaCambiada, a.ticksEmpujado);
    c.RO(a.objetivoDistraccion).V(a.ticksDistraccion).P(a.puntoDistraccion);
    c.V(a.peticionDistraccion, a.faseDistraccion, a.distraccionActiva).P(posInicial).V(anguloInicial);
    c.B(a.objetivoPendiente).V(a.ticksComando9).O(a.ventanaComando11).V(a.ladoComando11, a.ticksAnimSecuencia);
    c.V(a.animSecuenciaParar).O(a.act6).V(a.act6Bytes[0], a.act6Bytes[1], a.act6Palabras[0]);
    c.RO(a.act12).V(a.act12Palabra).O(a.act7).B(a.act7Bicho2).V(a.act7Palabra);
    c.P(a.act8[0]).P(a.act8[1]).V(a.act8Palabra, distanciaLanzamientoVentana);
    c.RO(a.act9).P(a.act9Pos).V(a.act9Palabra, distanciaLanzamientoGrupo);
    c.RO(a.act10).P(a.act10Pos).A(a.act10Palabras).P(a.act11[0]).P(a.act11[1]).V(a.act11Palabra);
    c.V(marcaMundo, ticksMarcaMundo).O(a.act13).V(a.act13Bytes[0]).O(a.act14).V(a.act14Palabras[0], a.act14Palabras[1]);
    if (!c.fallo) c.Falla(SerializaPares(direccion, flujo) != 0);
    c.V(a.act14Palabras[2], a.act14Palabras[3], a.act14Palabras[4]);
    c.B(a.act15Bicho).A(a.act15Datos).P(a.act15Pos).R(a.act15Ente).V(a.act15Palabra);
    c.R40(a.act16).V(a.act16Palabra, a.act16Bytes[0]).P(a.act16Pos).V(a.act16Bytes[1]).N(nodoInicial);
    c.V(peticionPendiente, actividadPendiente, comandoPendiente, a.invasionPalabras[2], b.tipoEstado5, b.valorEstado5);
    c.B(a.bichoReaccionEstimulo).B(bichoExcluido).V(a.reaccionEstimuloByte, a.reaccionEstimuloPalabra);
    c.V(numGranadas, tipoArmaInicial, tipoArmaAntesDeAtontar, a.act31Palabra, a.act31Byte);
    if (!c.fallo) c.Falla(SerializaPuntos(direccion, flujo) != 0);
    c.B(cama).P(a.act32Pos).V(a.act32Palabra, a.act32Byte).RO(a.act33).A(a.act33Palabras);
    c.B(objetivo3).B(objetivo2).B(objetivo1).V(a.bytePuesto, a.pegadoA).B(a.bichoPegado);
    c.V(ticksEspera, animacionEspera, esperaInfinita).B(a.bichoComando4).V(a.act26Palabra).RO(a.act26);
    c.RP(a.act4).P(a.act4Pos).V(a.act4Palabra, a.act4Bytes[0], a.act4Bytes[1]).RP(a.act5).P(a.act5Pos);
    // The senses and the movement manager.
    bool hay = sentidos != nullptr;
    c.Presencia(hay);
    if (!c.fallo && hay) {
        if (!direccion) sentidos.reset(new (std::nothrow) Sentidos);
        c.Falla(!sentidos || sentidos->GrabaCarga(direccion, flujo) != 0);
    }
    hay = gestorMovimiento != nullptr;
    c.Presencia(hay);
    if (!c.fallo && hay) {
        if (!direccion) gestorMovimiento.reset(new (std::nothrow) GestorMovimiento);
        c.Falla(!gestorMovimiento || gestorMovimiento->GrabaCarga(direccion, flujo) != 0);
    }
    c.V(a.invasionBytes[0]);
    // The invasion route's walker.
    hay = recorridoMapa.IsIniciado();
    c.Presencia(hay);
    if (!c.fallo && hay) c.Falla(recorridoMapa.GrabaCargaRegistro(direccion, flujo) != 0);
    c.V(modoHuida, huidaReactivada, percepcionInvasion, ticksEstado5, a.invasionBytes[1], a.invasionPalabras[0]);
    c.B(a.alambradaActual).V(a.invasionPalabras[1], tiempoEsperaGmovFallado).B(a.act1Bicho2);
    c.V(enfundado, a.act13Bytes[1]).R40(a.act18).V(a.act18Byte, a.act18Palabra1);
    c.P(a.posComando1).V(a.estiloComando1, a.velocidadComando1).RutaNombrada(a.rutaPatrulla);
    if (!c.fallo) c.Falla(SerializaEventosRuta(direccion, flujo) != 0);
    // The record of activity 18 a second time: what is read last holds.
    c.R40(a.act18).V(a.act18Byte, a.act18Palabra1, a.act18Byte2).P(a.comando18Pos).V(a.comando18Byte);
    c.V(a.act18Palabra2).P(a.act22).V(a.act22Palabra).P(a.act23).V(a.act23Palabra);
    c.V(a.posturaPendiente, a.anguloPendiente, a.comando13Anda, a.comando13Velocidad, a.comando13Estilo);
    c.V(a.tipoEstado8Pendiente, b.tipoEstado8, a.soloEncararPendiente, scriptSuspendido, a.comando13Valor);
    c.V(a.comando14Byte, a.comando14Zona, a.comando14Palabras[0], a.comando14Palabras[1], a.tipoEstado5Pendiente);
    c.V(iconoVisible, iconoPermanente, ticksIcono).P(a.posCaida);
    c.V(a.act6Bytes[2], a.act6Bytes[3], a.act6Bytes[4], a.act6Palabras[1]).N(posPredefInicial).V(posturaInicial);
    c.V(a.act25Byte, a.act1Byte, a.act1Palabras67[0], a.act1Palabras67[1], debeEnfundar, a.act16Bytes[2]);
    c.V(tiempoGolpePared, a.act17Palabra).P(a.act17).V(invasion).B(a.act19Pareja).RP(a.act19).P(a.act19Pos);
    c.V(a.act19Palabra, a.act21Byte1, a.act1920Byte).RP(a.act20).P(a.act20Pos).V(a.act21Byte2).RP(a.act21);
    c.P(a.act21Pos);
    if (!c.fallo) c.Falla(SerializaRecordados(direccion, flujo) != 0);
    c.P(a.posRecordada).V(a.vecesRecordada, ticksGesto, animacionEspecial, a.sinGritoHerido);
    c.V(ticksDesvanecer, ticksDesvanecerRestantes).B(a.comando18Vehiculo).P(a.comando18Asiento);
    c.A(a.comando18DatosAsiento).B(a.comando19Vehiculo);
    hay = conHabito != 0;
    c.Presencia(hay);
    if (!c.fallo) {
        if (!direccion) {
            conHabito = hay ? 1 : 0;
            std::memset(a.habito, 0, sizeof a.habito);
        }
        if (hay) c.A(a.habito);
    }
    c.A(a.habitoEstado);
    if (!c.fallo) c.Falla(SerializaPartes(direccion, flujo) != 0);
    c.N(animacion).N(a.nombreAnimSecuencia).V(a.flasheoActivo).A(a.trampa).B(a.bichoTrampa).A(a.reservado12);
    c.B(a.act35).P(a.telefonoPos).V(a.telefonoPalabra).RO(a.act36).A(a.act36Datos).A(a.act37Datos).RO(a.act37);
    c.OP(a.act37Pos).V(distanciaGolpeJaimito2, ticksEntreGolpesJaimito).P(a.act38).V(a.act38Palabra);
    c.P(a.act39).V(a.act39Palabra, a.act40Palabra).RO(a.act40).V(a.ticksEstado17, a.ticksEstado18);
    c.P(a.reaccionEstimuloPos).V(a.reaccionEstimuloByte2, vistaReforzada, ticksVistaReforzada, ticksTrasImpacto);
    c.B(a.act41).R(pareja).V(ticksPareja).N(tooltip).V(armaEspecial, armaEspecial2);
    // The activities' own records: the kind a deferred activity ignores, the decoys flag; the
    // syringe doses received.
    c.V(a.tipoEstimuloPendiente, a.ignoraSenuelos, dosisVeneno);
    c.Etiqueta();
    // Values no state of the soldier can hold are refused; phase and activity numbers index the
    // activity tables.
    if (!direccion && !c.fallo)
        c.Falla(bloque.estado < SOLDADO_RECIEN_ATADO || bloque.estado > SOLDADO_ESPERA_18 || rol < ROL_NINGUNO ||
                rol > ROL_DORMILON || b.actividad < 0 || b.actividad > NUM_ACTIVIDADES ||
                (b.estado == SOLDADO_ACTIVIDAD && b.actividad != 0 && !GetFilaActividad(b.actividad)->disponible) ||
                b.faseActividad < 0 || b.faseActividad >= NUM_FASES_ACTIVIDAD || actividadPendiente < 0 ||
                actividadPendiente > NUM_ACTIVIDADES || b.tipoEstado8 < 0 || b.tipoEstado8 > 3 ||
                a.tipoEstado8Pendiente < 0 || a.tipoEstado8Pendiente > 3 || a.tipoEstimuloPendiente < 0 ||
                a.tipoEstimuloPendiente >= NUM_TIPOS_ESTIMULO || a.ignoraSenuelos > 1 || dosisVeneno < 0 ||
                b.tipoComando < 0 || b.tipoComando > NUM_TIPOS_COMANDO - 1 || a.act7Palabra < 0 ||
                a.act7Palabra > 200 || !IsArgumentosAtaqueValidos() || !IsCargaGranadasValida() ||
                (peticionPendiente != 0 && peticionPendiente != 2 && peticionPendiente != 3 && peticionPendiente != 5 &&
                 peticionPendiente != 8) ||
                !FaseDeActividad(b) || a.act27Palabras[2] < 0 || a.act27Palabras[2] > 3 || a.act27Byte > 1 ||
                a.act30Byte > 1 || a.act32Byte > 1 || a.act1920Byte > 1 || a.act21Byte1 > 1 || a.act21Byte2 > 1 ||
                a.act13Bytes[0] > 1 || !RodeoValido(*this));
    // Tobacco that is no longer there is no longer his own.
    if (!direccion && !c.fallo && BichoDeEnlace(a.act27) == nullptr) a.act27Byte = 0;
    return c.fallo ? 1 : 0;
}

int32_t ComporAlemanScript::SerializaPares(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // An empty array travels as a zero count (the shared routine refuses to save one).
    if (direccion && paresPuntos.cuenta == 0) {
        uint32_t cero = 0;
        return GrabaCargaValor(direccion, &cero, flujo);
    }
    if (direccion) return GrabaCargaParesEnteros(direccion, &paresPuntos, flujo);
    paresPuntos.Redimensiona(0);
    uint32_t cuenta = 0;
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    if (cuenta == 0) return 0;
    if (uint64_t{cuenta} * 8 > flujo->GetRestantes() || paresPuntos.Redimensiona(cuenta) != 0) return 1;
    for (uint32_t i = 0; i < cuenta; ++i)
        if (GrabaCargaValor(direccion, &paresPuntos.puntos[i].x, flujo) ||
            GrabaCargaValor(direccion, &paresPuntos.puntos[i].y, flujo))
            return 1;
    return 0;
}

int32_t ComporAlemanScript::SerializaPuntos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = numPuntos;
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    if (!direccion) {
        if (cuenta < 0 || uint64_t(cuenta) * TAM_MINIMO_POSICION > flujo->GetRestantes()) return 1;
        // The array grows by four records at a time.
        const int32_t capacidad = std::max(8, (cuenta + 3) / 4 * 4);
        if (capacidad > capacidadPuntos) {
            puntos.reset(new (std::nothrow) PosicionObjetivo[size_t(capacidad)]);
            if (!puntos) {
                capacidadPuntos = 0;
                numPuntos = 0;
                return 1;
            }
            capacidadPuntos = capacidad;
        }
        numPuntos = cuenta;
    }
    for (int32_t i = 0; i < numPuntos; ++i) {
        PosicionObjetivo& p = puntos[size_t(i)];
        if (GrabaCargaPosMundo(direccion, &p.posicion, &p.poligono, flujo)) return 1;
    }
    return 0;
}

int32_t ComporAlemanScript::SerializaRecordados(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = bichosRecordados.GetCuenta();
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    if (direccion) {
        for (NodoAnillo* n = bichosRecordados.GetPrimero(); n != bichosRecordados.GetCabeza(); n = n->siguiente) {
            Bicho* b = CLista<Bicho*>::Valor(n);
            if (GrabaCargaBicho(direccion, &b, flujo)) return 1;
        }
        return 0;
    }
    if (cuenta < 0 || uint64_t(cuenta) * TAM_MINIMO_BICHO > flujo->GetRestantes()) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        Bicho* b = nullptr;
        if (GrabaCargaBicho(direccion, &b, flujo)) return 1;
        // A soldier that no longer exists is not remembered.
        if (b != nullptr && !bichosRecordados.Anade(b)) return 1;
    }
    return 0;
}

int32_t ComporAlemanScript::SerializaEventosRuta(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = numEventosRuta;
    uint8_t presente = eventosRuta ? 1 : 0;
    if (GrabaCargaValor(direccion, &cuenta, flujo) || GrabaCargaValor(direccion, &presente, flujo) || presente > 1)
        return 1;
    if (!direccion) {
        // The count must agree with the presence byte and fit in what is left of the stream.
        if (cuenta < 0 || cuenta > MAX_EVENTOS_RUTA || (presente == 0) != (cuenta == 0) ||
            uint64_t(cuenta) * 4 > flujo->GetRestantes())
            return 1;
        eventosRuta.reset();
        numEventosRuta = 0;
        if (presente) {
            eventosRuta.reset(new (std::nothrow) uint32_t[size_t(cuenta)]);
            if (!eventosRuta) return 1;
        }
        numEventosRuta = cuenta;
    }
    for (int32_t i = 0; i < numEventosRuta; ++i)
        if (GrabaCargaValor(direccion, &eventosRuta[size_t(i)], flujo)) return 1;
    return 0;
}

int32_t ComporAlemanScript::SerializaPartes(int32_t direccion, FlujoGrabaCarga* flujo)
{
    Campos c(direccion, flujo);
    // Each part behind its presence byte, made on load before it reads itself.
    auto parte = [&](auto& puntero, auto&& graba) {
        bool hay = puntero != nullptr;
        c.Presencia(hay);
        if (c.fallo || !hay) return;
        if (!direccion) puntero.reset(new (std::nothrow) typename std::remove_reference_t<decltype(*puntero)>);
        c.Falla(!puntero || graba(*puntero) != 0);
    };
    parte(gestorMuerte, [&](GestorMuerte& g) { return g.GrabaCarga(direccion, flujo); });
    parte(disparador, [&](Disparador& s) { return s.Serializa(direccion, flujo, dueno); });
    parte(conoVision, [&](ConoVision& v) { return v.GrabaCargaParteCompor(direccion, flujo); });
    // The script runner, then its report: four words and the running and the last ended script.
    parte(ejecutorScript, [&](EjecutorScript& e) {
        const int32_t r = e.GrabaCarga(direccion, flujo);
        if (r == 0 && !direccion && dueno != nullptr) e.SetMiembro(dueno);
        return r;
    });
    bool hay = true;
    c.Presencia(hay);
    if (!c.fallo && hay) {
        int32_t disponible = cursorScript.disponible ? 1 : 0;
        c.V(disponible, cursorScript.idTerminado, cursorScript.idLanzado, cursorScript.reservado);
        if (!c.fallo && !direccion) cursorScript.disponible = disponible != 0;
        c.Falla(!c.fallo && (GrabaCargaRefScript(direccion, &cursorScript.programaActual, flujo) != 0 ||
                             GrabaCargaRefScript(direccion, &cursorScript.programaTerminado, flujo) != 0));
    }
    parte(reproductor, [&](ReproductorAnimacion& r) {
        Campos rc(direccion, flujo);
        rc.V(r.inicializado).B(r.dueno).V(r.animacion, r.ruidoPendiente, r.parametroRuido, r.framesRestantes, r.estado);
        return rc.fallo ? 1 : 0;
    });
    c.Nombrado(args.puntoManejoComando13);
    hay = generador.IsSembrado();
    uint32_t estado = generador.GetEstado();
    c.Presencia(hay);
    if (hay) c.V(estado);
    if (!c.fallo && !direccion && hay) generador.Restaura(estado);
    c.Nombrado(posPredef);
    // The invasion route's current move order.
    hay = ordenInvasion.tipo != PASO_RECORRIDO_NADA;
    c.Presencia(hay);
    if (!c.fallo && hay) {
        PosicionObjetivo destino{ordenInvasion.posicion, ordenInvasion.poligono};
        c.V(ordenInvasion.tipo).P(destino).B(ordenInvasion.objeto);
        if (!c.fallo && !direccion) {
            ordenInvasion.posicion = destino.posicion;
            ordenInvasion.poligono = destino.poligono;
            c.Falla(ordenInvasion.tipo < PASO_RECORRIDO_NADA || ordenInvasion.tipo > PASO_RECORRIDO_RUTA);
        }
    } else if (!c.fallo && !direccion) {
        ordenInvasion = PasoRecorrido{};
    }
    hay = conVistaNormal != 0;
    c.Presencia(hay);
    if (!c.fallo && !direccion) conVistaNormal = hay ? 1 : 0;
    if (hay) c.Vision(vistaNormal);
    hay = conVistaEspecial != 0;
    c.Presencia(hay);
    if (!c.fallo && !direccion) conVistaEspecial = hay ? 1 : 0;
    if (hay) c.Vision(vistaEspecial);
    return c.fallo ? 1 : 0;
}

bool ComporAlemanScript::IsCargaGranadasValida() const
{
    // A grenade's countdowns never outlast the longest throw animation, its fuse and the watch;
    // the count of grenades and of decoys is never negative; a flag is 0 or 1.
    constexpr int32_t MAXIMO_TICKS = 100000;
    const Argumentos& a = args;
    const auto enRango = [](int32_t v) { return v >= -1 && v <= MAXIMO_TICKS; };
    if (numGranadas < 0 || !enRango(a.act9Palabra) || !enRango(a.act10Palabras[0]) || a.act10Palabras[1] < 0 ||
        a.act10Palabras[1] > 1 || !enRango(a.act11Palabra) || !enRango(ticksMarcaMundo) || a.act18Palabra2 < 0 ||
        !enRango(a.act16Palabra) || !enRango(a.act18Palabra1) || a.act4Bytes[0] > 1 || a.act4Bytes[1] > 1 ||
        a.act4Palabra < 0 || a.act4Palabra > MAXIMO_TICKS || a.act31Byte > 1 || a.act31Palabra > MAXIMO_TICKS ||
        !enRango(a.telefonoPalabra))
        return false;
    // Every point of a throw that is a scenario's floor belongs to one that exists.
    const PosicionObjetivo* puntos[] = {&a.act9Pos, &a.act10Pos, &a.act11[0], &a.act11[1]};
    for (const PosicionObjetivo* p : puntos)
        if (p->poligono != nullptr && GetEscenarioDePoligono(p->poligono) < 0) return false;
    return true;
}
