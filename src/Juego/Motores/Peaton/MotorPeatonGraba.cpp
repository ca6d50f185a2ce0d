// The pedestrian motor's save block: the base block, then every field of the motor, one by one,
// little-endian, references by name or index, in the order `SerializaCampos` lists them; the
// point lists and the solid being passed close it (`SerializaListas`). A field added to the motor
// is added to that list, in its place. A load checks every index it restores and every count
// against the bytes present; a block that fails leaves the motor released and unconfigured.
#include <algorithm>
#include <cstdint>
#include <new>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/TablaPosturas.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint64_t BYTES_PUNTO = 12;
constexpr int32_t NUM_TIPOS_CARGA = 6;
constexpr int32_t NUM_TIPOS_POSTURA_ESTATICA = 10;
constexpr int32_t NUM_FLAGS_RUTA = 3;
constexpr int32_t MAX_ESTADO_FISICO = 63;
constexpr int32_t NUM_VARIANTES_MUERTE = 4;  // "EXPLOSION_0" to "EXPLOSION_3"

// The fields of one direction, one after the other: once one fails the rest do nothing. On load
// an index outside its range fails as a short read does.
class Campos {
public:
    Campos(int32_t guardando, FlujoGrabaCarga* flujo) : g(guardando), f(flujo) {}

    template <class T>
    Campos& Valor(T& v)
    {
        if (!falla) falla = GrabaCargaValor(g, &v, f) != 0;
        return *this;
    }
    Campos& Rango(int32_t& v, int32_t minimo, int32_t maximo)
    {
        Valor(v);
        if (!falla && !g && (v < minimo || v > maximo)) falla = true;
        return *this;
    }
    Campos& Rango(uint8_t& v, uint8_t minimo, uint8_t maximo)
    {
        Valor(v);
        if (!falla && !g && (v < minimo || v > maximo)) falla = true;
        return *this;
    }
    Campos& Bytes(uint8_t* v, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) Valor(v[i]);
        return *this;
    }
    Campos& Reales(float* v, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) Valor(v[i]);
        return *this;
    }
    Campos& Punto(Punto2D& p) { return Valor(p.x).Valor(p.y); }
    Campos& Vector(Vector3D& v)
    {
        if (!falla) falla = GrabaCargaVector(g, &v, f) != 0;
        return *this;
    }
    Campos& Referencia(Bicho*& b)
    {
        if (!falla) falla = GrabaCargaBicho(g, &b, f) != 0;
        return *this;
    }
    Campos& ReferenciaLista(Bicho*& b)
    {
        if (!falla) falla = GrabaCargaPunteroBichoLista(g, &b, f) != 0;
        return *this;
    }
    Campos& Poligono(PoligonoMapa*& p)
    {
        if (!falla) falla = GrabaCargaPoligono(g, &p, f) != 0;
        return *this;
    }
    Campos& Posicion(Vector3D& v, PoligonoMapa*& p)
    {
        if (!falla) falla = GrabaCargaPosMundo(g, &v, &p, f) != 0;
        return *this;
    }
    Campos& Paso(Desplazamiento& d)
    {
        if (!falla) falla = GrabaCargaDesplazamiento(g, &d, f) != 0;
        return *this;
    }
    Campos& Torsion(BloqueTorsion& b)
    {
        return Reales(b.objetivo, NUM_HUESOS_TORSION)
            .Reales(b.actual, NUM_HUESOS_TORSION)
            .Reales(b.aceleracion, NUM_HUESOS_TORSION)
            .Reales(b.maxTorsion, NUM_HUESOS_TORSION)
            .Reales(b.maxVelAngular, NUM_HUESOS_TORSION);
    }
    // Any other part of the block that saves itself.
    template <class Rutina>
    Campos& Parte(Rutina&& rutina)
    {
        if (!falla) falla = rutina(g, f) != 0;
        return *this;
    }

    bool falla = false;

private:
    int32_t g;
    FlujoGrabaCarga* f;
};

// A point list: its count (checked against the bytes present), then x, y, z of each point in list
// order. Loading empties the list and appends the points read.
int32_t GrabaCargaListaPuntos(int32_t g, CLista<Vector3D*>& lista, FlujoGrabaCarga* f)
{
    uint32_t cuenta = static_cast<uint32_t>(lista.GetCuenta());
    if (GrabaCargaValor(g, &cuenta, f)) return 1;
    if (g) {
        CIteradorLista<Vector3D*> it;
        for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza())
            if (GrabaCargaVector(g, it.Actual(), f)) return 1;
        return 0;
    }
    lista.VaciaLiberando();
    if (static_cast<uint64_t>(cuenta) * BYTES_PUNTO > f->GetRestantes()) return 1;
    for (uint32_t i = 0; i < cuenta; ++i) {
        Vector3D p;
        if (GrabaCargaVector(g, &p, f)) return 1;
        // A point the list cannot take (no node left) is lost; the rest is still read.
        auto* punto = new (std::nothrow) Vector3D(p);
        if (punto != nullptr && !lista.Anade(punto)) delete punto;
    }
    return 0;
}

}  // namespace

int32_t MotorPeaton::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) ReiniciaEstado();
    if (SerializaBase(guardando, flujo) != 0) {
        if (!guardando) ReiniciaEstado();
        return 1;
    }
    if (!configurado) return 0;
    if (SerializaCampos(guardando, flujo) == 0 && SerializaListas(guardando, flujo) == 0) {
        if (!guardando) SetReglaSuelo(reglaSuelo);
        return 0;
    }
    if (!guardando) {
        VaciaListas();
        Motor::Libera();
        ReiniciaEstado();
        configurado = 0;
    }
    return 1;
}

int32_t MotorPeaton::SerializaCampos(int32_t g, FlujoGrabaCarga* f)
{
    Campos c(g, f);
    // The animation speed, the start-crouched and behind-probe bytes, the configured speeds.
    c.Valor(velocidadAnimacion).Valor(comienzaAgachado).Valor(sondaDetras);
    c.Valor(velocidadConfigurada).Valor(aceleracion);
    // The objects in use and the entities the motor knows.
    c.Referencia(escalaEnUso).Referencia(garfioEnUso).Posicion(puntoAterrizajeSalto, poligonoAterrizaje);
    c.Referencia(bichoSeguido).Referencia(bichoBloqueador).Referencia(empujador).Referencia(objetoGolpe);
    c.Referencia(bichoEnDestino).Referencia(bichoRodeado).Referencia(bloqueador);
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return GrabaCargaPunteroCable(d, &cableEnUso, flujo); });
    c.Valor(subiendoGarfio).Valor(seguirSubiendo);
    // The pole being climbed, where the climb started and the pad input of the tick on a cable.
    c.Referencia(posteEnUso).Rango(usaCablePoste, 0, 1).Rango(ordenDibujoFijado, 0, 1);
    c.Vector(puntoPiePoste).Vector(posPoste).Rango(entradaPad, 0, 1);
    // Giving way, animations, the walk variation, capabilities and the door.
    c.Valor(esperaCompanero).Valor(puedeEsperar).Valor(esperandoContacto);
    c.Rango(variantesMuerte, 0, NUM_VARIANTES_MUERTE - 1).Rango(animacionActual, -1, NUM_ANIMACIONES - 1);
    c.Rango(variacionAndar, 0, static_cast<int32_t>(NUM_VARIACIONES_ANDAR_PEATON) - 1);
    c.Valor(tieneSigilo).Valor(tieneNadoQuieto).Valor(tieneNadoLento).Valor(tieneGiroCarrera).Valor(indicadorPuerta);
    // The handlers' words.
    c.Valor(alturaNormal).Valor(alturaPrevia).Valor(aBordo).Valor(corriendo);
    c.Valor(contactoEsteTick).Valor(contactoTickPrevio).Valor(giroCercano).Valor(arrancando);
    c.Punto(pasoSalto).Punto(derivaSalto).Valor(factorDeriva).Valor(zInicioSalto).Valor(coefSaltoA).Valor(coefSaltoB);
    c.Vector(posReferencia).Valor(tipoEspecial).Valor(caidoDeApoyo).Valor(zambullidaAgachado);
    // Manual control, surfacing and sinking.
    c.Bytes(peticionesControl, 3).Valor(controlPedido).Valor(controlPedidoPrevio);
    c.Valor(controlManual).Valor(verticalManual).Valor(emergido).Valor(velocidadVertical);
    // Water: the marks of going under and surfacing, the floating body, the rise's target.
    c.Rango(marcaInterfazPendiente, 0, 1).Rango(entrarAlEmerger, 0, 1).Rango(aguaProfunda, 0, 1);
    c.Valor(escalaAgua).Posicion(puntoEmerger, poligonoEmerger);
    // Capabilities and counters.
    c.Valor(capacidades).Valor(temporizadorBurbujas).Valor(cuentaAnimacion).Valor(cuentaManejador);
    c.Valor(ticksTotalesDerribo).Valor(framesSalto).Valor(marcaCuenta).Valor(ticksDeslizamiento);
    c.Valor(contadorContactosA).Valor(contadorContactosB);
    // Posture.
    c.Rango(indicePostura, 0, NUM_POSTURAS).Rango(estadoFisicoDestino, 0, MAX_ESTADO_FISICO);
    c.Rango(tipoCarga, 0, NUM_TIPOS_CARGA - 1);
    c.Valor(alturaGrafica).Valor(seleccionCilindro);
    // Blocking, the movement state and its pause, the freeze.
    c.Valor(bloqueo1).Valor(bloqueo2);
    c.Rango(estadoPeaton, 0, NUM_ESTADOS_PEATON - 1).Rango(estadoPausado, 0, NUM_ESTADOS_PEATON - 1);
    c.Valor(movimientoLibrePausado).Valor(finPendiente).Valor(inmovilizado).Valor(inmovilizadoFijo);
    c.Valor(movimientoLibre).Valor(permiteMovimientoLibre).Rango(animacionMuerte, -1, NUM_ANIMACIONES - 1);
    // Pushes.
    c.Punto(empuje).Valor(numEmpujes).Punto(vectorEmpuje);
    // The body bend: its kind and the crocodile's block (the walrus's closes the block).
    c.Rango(tipoTorsion, TORSION_NINGUNA, TORSION_COCODRILO).Torsion(torsiones[1]);
    // The route's turn, the lean, the movement mode, the medium, the seat, diving.
    c.Rango(flagRuta, 0, NUM_FLAGS_RUTA - 1).Valor(inclinacion).Valor(inclinacionObjetivo);
    c.Valor(inclinacionTerreno).Rango(actividad, 0, ACT_SIN_CAMBIO);
    c.Rango(modoSuelo, 0, SUELO_ANIMAL).Rango(tipoBuceo, 0, 1);
    c.Rango(tipoPosturaEstatica, 0, NUM_TIPOS_POSTURA_ESTATICA - 1).Valor(modoBuceo);
    c.Valor(inclinacionBuceo).Valor(pasoInclinacionBuceo);
    // Diving: the move's start height and distance, the manual backward speed, the stop's first
    // tick, the overloaded rise, the head-first dive toward a point.
    c.Valor(zInicioBuceo).Valor(distanciaBuceo).Valor(velocidadManualRetroceso);
    c.Rango(primerTickBuceo, 0, 1).Rango(flotandoBuceo, 0, 1).Rango(zambullidaDeCabeza, 0, 1);
    // Where a stop ends, the proposed step, the animation requests.
    c.Posicion(puntoParada, poligonoParada).Punto(direccionFrenada).Valor(cuentaFrenada).Paso(destino);
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return peticion.Serializa(d, flujo); });
    // Turning.
    c.Valor(anguloDestino).Valor(velAngularMax).Valor(velocidadGiro).Valor(giroActual).Valor(aceleracionAngular);
    c.Valor(anguloExtra).Valor(pasoGiroMontado).Vector(puntoGiroMontado);
    // The side step's side, the pole's aiming point.
    c.Rango(ladoPasoLateral, 0, 1).Rango(apuntandoDesdePoste, 0, 1);
    // The move: its target, speeds, the walking marks.
    c.Vector(puntoObjetivo).Punto(velocidad).Valor(velocidadMarcha).Valor(velocidadManualAvance);
    c.Bytes(marcasMarcha, 3).Valor(encadenado).Valor(giroAnimado).Valor(enMarcha).Valor(pasoSuavizado);
    c.Valor(pideApartarse).Valor(acercado).Valor(frenaPorRadio).Valor(replanificar).Valor(cargaPuerta);
    c.Valor(giroIgnoraObstaculos).Valor(velocidadGiroSitio).Valor(apartarsePedido);
    // Going round a solid: the side, the outline's vertices, the ticks to the next recomputation.
    c.Valor(sentidoRodeo).Valor(verticeRodeo).Valor(verticeSalidaRodeo).Valor(cuentaRodeo);
    // The floor rule, the faces-ladders byte.
    c.Rango(reglaSuelo, 0, NUM_REGLAS_SUELO - 1).Valor(encaraEscalas);
    // Ladders and climbable walls.
    c.Rango(salidaPorValla, 0, 1).Valor(pasoEscala).Valor(alturaSalidaArriba).Valor(anguloSaltoValla);
    c.Valor(tickSalto);
    // Ledges, railings and jumps off an edge: the edge faced (by its polygon and index), the
    // landing's floor, the display point, the railing's top, the fall's scene and the two bytes.
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return GrabaCargaTramo(d, &tramoPrecipicio, flujo); });
    c.Poligono(poligonoPuntoAterrizaje).Vector(puntoInicioSalto).Valor(alturaSalto).Valor(escenarioInicioCaida);
    c.Rango(llegaAgachado, 0, 1).Rango(ladoBaranda, 0, 1);
    // The window being passed, how it is left, the cable's direction and the flight out of it.
    c.Referencia(ventanaEnUso).Rango(salidaVentanaAElemento, 0, 1).Rango(ventanaAEscala, 0, 1);
    c.Rango(haciaPrimerNodo, 0, 1).Rango(arranqueLento, 0, 1).Valor(progresoVuelo).Valor(avanceVuelo);
    // The tick: postures' floats, the entity touched, the probe, the short countdown.
    c.Valor(alturaPostura).Valor(desplazamientoPostura).Referencia(bichoTocado).Valor(razonSonda);
    c.Valor(cuentaCortaActiva).Valor(cuentaCorta).Poligono(poligonoCuentaCorta);
    // The door being passed; the object's place, its animations and the move's turn; the wall of
    // the move along it (by its polygon and index), the move's side and the wall point.
    c.Referencia(puertaEnUso).Posicion(posApostado, poligonoApostado);
    c.Rango(animApostado, -1, NUM_ANIMACIONES - 1).Rango(animApostadoFuera, -1, NUM_ANIMACIONES - 1);
    c.Valor(giroApostado);
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return GrabaCargaTramo(d, &tramoEscala, flujo); });
    c.Rango(ladoPared, 0, 1).Rango(objetivoIzquierda, 0, 1);
    c.Punto(proyeccionPared).Punto(direccionPared).Punto(separacionPared);
    // The head-first jump's animations; the corner's side and its leaning-out and back animations.
    c.Rango(animSalto1, -1, NUM_ANIMACIONES - 1).Rango(animSalto2, -1, NUM_ANIMACIONES - 1);
    c.Rango(ladoApostado, 0, 1).Rango(animApostadoSalida, -1, NUM_ANIMACIONES - 1);
    c.Rango(animApostadoVuelta, -1, NUM_ANIMACIONES - 1);
    SerializaFachada(c, g);
    // The passage walk: the edge by its polygon and index, the track (within the edge's), the
    // passage point, the point beyond it and whether one was given, and whether the last step
    // crossed.
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return GrabaCargaTramo(d, &pasoEnUso, flujo); });
    const int32_t carriles = pasoEnUso != nullptr ? static_cast<int32_t>(pasoEnUso->subtramos.size()) : 0;
    c.Rango(carrilPaso, -1, carriles - 1).Vector(puntoPaso).Vector(puntoSalidaPaso);
    c.Rango(tieneSalidaPaso, 0, 1).Rango(llegoAPoligono, 0, 1);
    // A fall started by a placement, and the scene-change mark with its ticks and polygon.
    c.Rango(caidaDeCabeza, 0, 1).Rango(aterrizajeIniciado, 0, 1).Valor(zInicioCaida);
    c.Rango(marcaCambioEscenario, 0, 1).Rango(ticksCambioEscenario, 0, 2).Poligono(poligonoCambioEscenario);
    return c.falla ? 1 : 0;
}

// The facade family: the facade climbed and the one aimed at (by their index in the world's list),
// the points and steps of the move and of a change of facade, the element at the top exit (a
// fence by name), the phases of the jump and of the wounded fall, and the input bytes.
template <class C>
void MotorPeaton::SerializaFachada(C& c, int32_t g)
{
    if (!g) fachada = objetoFachada = nullptr;
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return GrabaCargaPunteroIndice(d, &fachada, flujo); });
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return GrabaCargaPunteroIndice(d, &objetoFachada, flujo); });
    c.Vector(dirFachada).Vector(puntoIntermedio).Valor(velocidadAnimFachada);
    c.Rango(tipoElementoArriba, 0, 3);
    Bicho* valla = tipoElementoArriba == 1 ? static_cast<Bicho*>(elementoArriba) : nullptr;
    c.Referencia(valla);
    Cable* canalon = tipoElementoArriba == 2 ? static_cast<Cable*>(elementoArriba) : nullptr;
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return GrabaCargaPunteroCable(d, &canalon, flujo); });
    c.Rango(alcanzables[0], 0, 1).Rango(alcanzables[1], 0, 1).Rango(alcanzables[2], 0, 1);
    c.Vector(puntoNuevaFachada).Valor(pasoGiroCambio).Valor(pasoBarridoCambio).Vector(pivoteCambio);
    c.Valor(giroAcumulado).Valor(barridoAcumulado).Posicion(posInicioCambio, poligonoInicioCambio);
    c.Valor(anguloInicioCambio).Valor(framesCambio).Valor(cuentaCambioPos).Rango(cambioAnimado, 0, 1);
    c.Rango(faseSalto, 0, 3).Rango(faseCaidaHerido, 0, 3).Rango(aterrizandoSalto, 0, 1);
    c.Rango(aterrizandoHerido, 0, 1).Rango(salidaColocada, 0, 1).Rango(invierteManual, 0, 1);
    c.Rango(movManual, 0, 1).Rango(manualVertical, 0, 1).Rango(manualPositivo, 0, 1);
    c.Rango(objetivoVerticalHecho, 0, 1).Rango(objetivoLateralHecho, 0, 1).Rango(sentidoHecho, 0, 1);
    if (g || c.falla) return;
    elementoArriba = tipoElementoArriba == 2 ? static_cast<void*>(canalon) : static_cast<void*>(valla);
    // The character is listed on its facade again, with it as its navigation object.
    if (fachada != nullptr && bicho != nullptr) {
        const auto& lista = fachada->escaladores;
        if (std::find(lista.begin(), lista.end(), bicho) == lista.end()) fachada->AnadeBichoAsociado(bicho);
        bicho->SetObjetoNavegacion(fachada);
    }
}

int32_t MotorPeaton::SerializaListas(int32_t g, FlujoGrabaCarga* f)
{
    Campos c(g, f);
    if (tipoTorsion == TORSION_MORSA) c.Torsion(torsiones[0]);
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return GrabaCargaListaPuntos(d, puntosRuta, flujo); });
    c.Parte([&](int32_t d, FlujoGrabaCarga* flujo) { return GrabaCargaListaPuntos(d, puntos, flujo); });
    // The solid being passed: whether there is one, and where it stands. It is found again from
    // that position once the world is loaded (`ActualizaDestinoRuta`).
    uint8_t presente = (solidoRodeado.IsValida() || ocupacionPorReenlazar) ? 1 : 0;
    if (g) {
        if (solidoRodeado.IsValida()) {
            posOcupacion = solidoRodeado.GetPosicion();
        } else if (!presente) {
            posOcupacion = Vector3D{};
        }
    }
    c.Valor(presente).Vector(posOcupacion);
    if (c.falla) return 1;
    if (!g) {
        if (presente > 1) return 1;
        solidoRodeado.Vacia();
        ocupacionPorReenlazar = presente;
    }
    return 0;
}
