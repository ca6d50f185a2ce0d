// The pedestrian motor's tick: everything the movement does once per world tick, before the
// owner's other parts run. The contacts of the last contact pass are read here and forgotten at
// the end, so the world's contact manager can fill them again after every entity has moved.
#include <algorithm>
#include <cmath>
#include <memory>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/CodigosCarga.h"
#include "Juego/Motores/Peaton/LineaPlomada.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/TablaPosturas.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr int32_t TICKS_BURBUJAS = 75;  // a bubble every 76 ticks
constexpr float VOLUMEN_BURBUJAS = 0.75f;
constexpr float DISTANCIA_SONDA_DETRAS = 35.0f;
constexpr float LIMITE_ALTURA_SONDA = 10.0f;
constexpr float FACTOR_SONDA = 0.99f;
constexpr float PROFUNDIDAD_NADO = 50.0f;
constexpr int32_t MODELO_PIES_ORILLA = 7;
constexpr float PASO_INCLINACION = 0.2f;
constexpr float INCLINACION_MINIMA = 0.1f;
constexpr int32_t BANDO_NEUTRAL_PASO = 2;  // a neutral character is given way to by everyone
constexpr float TICKS_GIRO_CERCANO = 49.0f;

// Layer-3 codes of the moving animations.
constexpr int32_t CODIGO_ANDAR = 1;
constexpr int32_t CODIGO_BAJAR_ESCALERAS = 12;
constexpr int32_t CODIGO_SUBIR_ESCALERAS = 13;
constexpr int32_t CODIGO_CORRER_BAJAR_ESCALERAS = 14;
constexpr int32_t CODIGO_CORRER_SUBIR_ESCALERAS = 15;
constexpr int32_t CODIGO_ANDAR_SIGILO = 21;
constexpr int32_t CODIGO_CORRER = 22;
constexpr int32_t CODIGO_CORRER_GIRO_IZQ = 26;
constexpr int32_t CODIGO_CORRER_GIRO_DRH = 27;
constexpr int32_t CODIGO_ARRASTRARSE = 30;
constexpr int32_t CODIGO_NADAR_LENTO = 41;
constexpr int32_t CODIGO_NADAR = 42;
constexpr int32_t CODIGO_BUCEAR_LENTO = 43;
constexpr int32_t CODIGO_BUCEAR = 44;
constexpr int32_t CODIGO_ANDAR_CUARTO = 46;
constexpr int32_t CODIGO_CORRER_CUARTO = 47;
constexpr int32_t CODIGO_BUCEAR_COCODRILO = 55;
constexpr int32_t CODIGO_BUCEAR_MORSA = 56;
constexpr int32_t CODIGO_NADAR_MORSA = 57;
constexpr int32_t CODIGO_NADAR_COCODRILO = 58;
constexpr int32_t CODIGO_BASE_BUCEO_QUIETO = 9;

bool IsPosturaEnPortadorExterior(int32_t postura)
{
    return postura == FST_ENHABITACULO || postura == 33 || postura == 34;
}

constexpr float DISTANCIA_SONDA_PENDIENTE = 10.0f;
constexpr float DECAIMIENTO_INCLINACION = 0.9f;
constexpr double UNIDADES_POR_RADIAN = 683565256.5544953;

// A slope angle as a binary angle, as the heading conversions make it.
int32_t AnguloBinario(float alto, float distancia)
{
    return static_cast<int32_t>(std::atan2(static_cast<double>(alto), static_cast<double>(distancia)) *
                                UNIDADES_POR_RADIAN);
}

float Distancia2D(const Vector3D& a, const Vector3D& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The walking states (the four starts and the four marches, to a point or through a passage,
// with or without going round occupants) and the turn in place; swimming and diving bend the
// animal in their own handlers.
bool IsEstadoAndando(int32_t estado)
{
    switch (estado) {
    case EP_GIRANDO_HACIA_PUNTO:
    case EP_GIRANDO_HACIA_PASO:
    case EP_GIRANDO_HACIA_PUNTO_ESQUIVANDO:
    case EP_GIRANDO_HACIA_PASO_ESQUIVANDO:
    case EP_ANDANDO_A_PUNTO:
    case EP_ANDANDO_POR_PASO:
    case EP_ANDANDO_ESQUIVANDO:
    case EP_ANDANDO_POR_PASO_ESQUIVANDO:
    case EP_GIRANDO: return true;
    default: return false;
    }
}

}  // namespace

void MotorPeaton::IniciaCuentaCorta(uint8_t ticks, PoligonoMapa* poligono)
{
    cuentaCortaActiva = ticks > 0 ? 1 : 0;
    cuentaCorta = ticks;
    poligonoCuentaCorta = poligono;
}

void MotorPeaton::ReiniciaTick()
{
    cuentaCortaActiva = cuentaCorta = 0;
    poligonoCuentaCorta = nullptr;
    puedeEsperar = esperandoContacto = contactoEsteTick = contactoTickPrevio = 0;
    contadorContactosA = contadorContactosB = 0;
    bichoTocado = nullptr;
    cuentaManejador = 0;
    sondaDetras = 0;
    razonSonda = 0.0f;
    giroCercano = arrancando = 0;
    flagRuta = 0;
    puntoObjetivo = Vector3D{};
    inclinacion = inclinacionObjetivo = inclinacionTerreno = 0.0f;
    velocidadManualAvance = inclinacionBuceo = 0.0f;
    pasoInclinacionBuceo = 0;
    subiendoGarfio = seguirSubiendo = 0;
    peticionesControl[0] = peticionesControl[1] = peticionesControl[2] = 0;
    controlPedidoPrevio = 0;
    empujador = objetoGolpe = nullptr;
    ticksTotalesDerribo = 0;
    ultimoAtropellador = nullptr;
    empuje = vectorEmpuje = Punto2D{};
    QuitaLineaPlomada();
}

void MotorPeaton::QuitaLineaPlomada() { lineaPlomada.reset(); }

// The movement mode a carrier gives by the owner's posture code; other codes change nothing.
void MotorPeaton::ModoEnPortador(int32_t postura)
{
    if (IsPosturaEnPortadorExterior(postura)) {
        actividad = ACT_HABITACULO;
    } else if (postura == 39) {
        actividad = ACT_MONTADO;
        puedeEsperar = 0;
    }
}

int32_t MotorPeaton::InicioTick()
{
    ArrancaTick();
    if (!configurado || bicho == nullptr) {
        VaciaContactos();
        return 0;
    }
    // The short countdown.
    if (cuentaCortaActiva) {
        if (cuentaCorta > 0) --cuentaCorta;
        if (cuentaCorta == 0) {
            cuentaCortaActiva = 0;
            poligonoCuentaCorta = nullptr;
        }
    }
    // Boarding and leaving a carrier.
    Bicho* portador = bicho->GetPortador();
    const int32_t postura = bicho->GetEstadoFisico();
    if (aBordo) {
        if (portador == nullptr) {
            ReiniciaEmpujes();
            esperandoContacto = 0;
            aBordo = 0;
        } else {
            ModoEnPortador(postura);
        }
    } else if (portador != nullptr) {
        ModoEnPortador(postura);
        PasaAReposo();
        aBordo = 1;
    }
    // The bubbles of a diver; out of the water the timer waits where it was.
    if (postura == FST_BUCEANDO) {
        int32_t t = std::min(static_cast<int32_t>(temporizadorBurbujas), TICKS_BURBUJAS) - 1;
        if (t < 0) {
            t = TICKS_BURBUJAS;
            // Each of the two variants has its own bubbles; a character of any other makes none.
            const int32_t variante = bicho->GetVariante();
            if (variante == 0 || variante == 1)
                ReproduceSonidoNombrado(CodigoCuatroLetras(variante == 0 ? "BUZ1" : "BUZ3"), bicho->GetPosicion(),
                                        bicho->GetEscenario(), nullptr, VOLUMEN_BURBUJAS);
        }
        temporizadorBurbujas = static_cast<uint32_t>(t);
    }
    if (!aBordo || actividad == ACT_MONTADO) {
        // Who touched whom in the last contact pass.
        bichoTocado = nullptr;
        contadorContactosA = contactosActivos.GetCuenta();
        contadorContactosB = contactosPasivos.GetCuenta();
        for (int32_t i = 0; i < contactosPasivos.GetCuenta(); ++i) {
            const Bicho* otro = contactosPasivos[i];
            if (otro != nullptr && otro->GetPortador() == nullptr && otro->GetTipoColision() < bicho->GetTipoColision())
                ++contadorContactosB;
        }
        // A character at rest gives way to a touching companion; otherwise the wall check.
        if ((flags & PEATON_CON_PASO) || !puedeEsperar || !esperaCompanero || contadorContactosA == 0 ||
            esperandoContacto) {
            CompruebaBordeAgua();
        } else {
            for (int32_t i = 0; i < contactosActivos.GetCuenta(); ++i) {
                const Bicho* otro = contactosActivos[i];
                if (otro == nullptr) continue;
                const int32_t bando = otro->GetBandoActual();
                if (bando != BANDO_NEUTRAL_PASO && bando != bicho->GetBandoActual()) continue;
                SetEstado(EP_PREPARADO);
                corriendo = 0;
                cuentaManejador = 0;
                PideAnimacionMarcha();
                sondaDetras = 0;
                break;
            }
        }
        // The handler of the current state.
        if (flags & PEATON_CON_PASO) {
            const PasoEstadoPeaton paso = TablaEstadosPeaton[estadoPeaton].manejador;
            const bool andando = IsEstadoAndando(estadoPeaton);
            if (paso != nullptr) (this->*paso)();
            // A long animal bends with the turn of the tick it walked or turned, however the
            // handler ended.
            if (andando) ActualizaTorsion();
        }
        if (actividad == ACT_BUCEO) {
            peticionesControl[0] = peticionesControl[1] = peticionesControl[2] = 0;
            controlPedidoPrevio = controlPedido;
            controlPedido = 0;
        }
        // Pushes from the contacts, then the end of a knock-down flight once its contacts stop.
        contactoEsteTick = 0;
        if (contadorContactosB > 0 || contactos.GetCuenta() > 0) AplicaDesplazamientoExterno();
        const bool finContacto = contactoTickPrevio == 1 && (contactoEsteTick == 0 || cuentaAnimacion == 0);
        if (finContacto && estadoPeaton == EP_MUERE_EXPLOSION) {
            TerminaVueloDerribo();
        } else if (finContacto && estadoPeaton == EP_MUERE_SITIO) {
            EmpujaDesdeObjeto();
        }
        contactoTickPrevio = contactoEsteTick;
        ActualizaVisualModo();
        ReiniciaEmpujes();
        esperandoContacto = 0;
        peticion.Aplica();
        peticion.Limpia();
    }
    VaciaContactos();
    return 0;
}

void MotorPeaton::CompruebaBordeAgua()
{
    const bool quieto = (flags & PEATON_CON_PASO) == 0 && puedeEsperar && esperaCompanero;
    if (quieto && bicho != nullptr && bicho->GetEstadoFisico() == FST_AGACHADO) {
        if (sondaDetras) return;
        PoligonoMapa* poligono = bicho->GetPoligono();
        if (poligono == nullptr || poligono->geometria == nullptr) return;
        const Vector3D desde = bicho->GetPosicion();
        const float rumbo = static_cast<float>(bicho->GetAngulo() + ANGULO_180) * RADIANES_POR_UNIDAD;
        const Vector3D hasta{desde.x + DISTANCIA_SONDA_DETRAS * std::cos(rumbo),
                             desde.y + DISTANCIA_SONDA_DETRAS * std::sin(rumbo), desde.z};
        Vector3D parada = hasta;
        if (poligono->geometria->IsCaminoLibre(desde, hasta, poligono, LIMITE_ALTURA_SONDA, LIMITE_ALTURA_SONDA,
                                               nullptr, &parada, nullptr))
            return;
        razonSonda = FACTOR_SONDA * Distancia2D(desde, parada) / Distancia2D(desde, hasta);
        SetEstado(EP_ESPERA_CONFIGURADO);
        corriendo = 0;
        cuentaManejador = 0;
        PideAnimacionMarcha();
        return;
    }
    if (estadoPeaton != EP_ESPERA_CONFIGURADO) sondaDetras = 0;
}

void MotorPeaton::ActualizaVisualModo()
{
    Animador* animador = bicho != nullptr ? bicho->GetAnimador() : nullptr;
    if (animador == nullptr) return;
    bool conservaLinea = false;
    switch (actividad) {
    case ACT_LIBRE:
        if (modoSuelo == SUELO_AGUA) {
            // Swimming: the body is drawn sunk to the waterline, with the upright body's gel.
            bicho->SetModoModelo3D(1);
            Vector3D hundido = bicho->GetPosicion();
            hundido.z -= PROFUNDIDAD_NADO;
            bicho->SetPosAnimForzada(hundido);
            bicho->AplicaGel(static_cast<int32_t>(GetTablaPosturas().GetRegistroIndice(PI_DE_PIE).alturaColision));
        } else if (const PoligonoMapa* suelo = bicho->GetPoligono()) {
            // On a shore the feet model may be drawn.
            bicho->SetModoModelo3D(suelo->tipoTerreno == TERRENO_ORILLA && IsPiesEnOrillaMundo() ? MODELO_PIES_ORILLA
                                                                                                 : 0);
        }
        if ((modoSuelo == SUELO_TIERRA || modoSuelo == SUELO_CUARTO) &&
            ((animador->GetAnimacionCapa3() != 0 && !peticion.IsQuitaCapa2()) || peticion.GetCapa2() != 0)) {
            if (corriendo) {
                AvanzaInclinacion();
                PideAnimacionCorrer();
            } else {
                PideAnimacionAndar();
            }
        }
        if (modoSuelo == SUELO_AGACHADO) InclinaEnPendiente();
        if (IsSinSuelo()) bicho->SetModoModelo3D(0);
        break;
    case ACT_GARFIO: bicho->SetModoModelo3D(0); break;
    case ACT_BARRA:
    case ACT_CANALON:
    case ACT_PALO:
        // Hanging: the plumb line shows where the character would come down. Over no floor it
        // stays where it was for the tick.
        conservaLinea = true;
        if (const PoligonoMapa* suelo = bicho->GetPoligono()) {
            const Vector3D& p = bicho->GetPosicion();
            const Vector3D pie{p.x, p.y, suelo->GetAlturaEn(p.x, p.y)};
            if (lineaPlomada == nullptr) {
                lineaPlomada = std::make_unique<LineaPlomada>();
                lineaPlomada->Configura(pie, bicho->GetEscenario(), p.z - pie.z);
            } else {
                lineaPlomada->SetPosicion(pie);
                lineaPlomada->SetAltura(p.z - pie.z);
                lineaPlomada->Avanza();
            }
        }
        break;
    case ACT_BUCEO:
        if (tipoBuceo == 1) {
            bicho->SetModoModelo3D(0);
            const float s = GetModuloVelocidad();
            if (s <= 1.0f && peticionesControl[0] == 0) {
                peticion.PonBase(CODIGO_BASE_BUCEO_QUIETO);
            } else if (tipoTorsion == TORSION_MORSA) {
                peticion.PonCapa2(CODIGO_BUCEAR_MORSA);
            } else if (tipoTorsion == TORSION_COCODRILO) {
                peticion.PonCapa2(CODIGO_BUCEAR_COCODRILO);
            } else {
                peticion.PonCapa2(s > velocidadManualAvance ? CODIGO_BUCEAR : CODIGO_BUCEAR_LENTO);
            }
        }
        InclinaEnPendiente();
        break;
    default: break;
    }
    if (!conservaLinea) QuitaLineaPlomada();
    animador->ActivaEfectoCarrera(actividad == ACT_LIBRE && modoSuelo == SUELO_TIERRA && corriendo);
}

void MotorPeaton::AvanzaInclinacion()
{
    if (inclinacionObjetivo == inclinacion) return;
    const float antes = inclinacion;
    inclinacion += inclinacionObjetivo > inclinacion ? PASO_INCLINACION : -PASO_INCLINACION;
    inclinacion = std::clamp(inclinacion, -1.0f, 1.0f);
    if (inclinacionObjetivo == 0.0f && ((antes > 0.0f && inclinacion < 0.0f) || (antes < 0.0f && inclinacion > 0.0f) ||
                                        std::fabs(inclinacion) < INCLINACION_MINIMA))
        inclinacion = 0.0f;
}

void MotorPeaton::InclinaEnPendiente()
{
    PoligonoMapa* poligono = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    const int32_t postura = bicho != nullptr ? bicho->GetEstadoFisico() : 0;
    if (poligono != nullptr && poligono->geometria != nullptr && (postura == FST_AGACHADO || postura == FST_TUMBADO) &&
        actividad != ACT_CAMBIO_POSTURA) {
        const Vector3D p = bicho->GetPosicion();
        const float rumbo = static_cast<float>(static_cast<int32_t>(bicho->GetAngulo())) * RADIANES_POR_UNIDAD;
        const float c = std::cos(rumbo) * DISTANCIA_SONDA_PENDIENTE;
        const float s = std::sin(rumbo) * DISTANCIA_SONDA_PENDIENTE;
        const float g = poligono->GetAlturaEn(p.x, p.y);
        // Each probe ends where its walk stops, on the polygon it reached.
        auto sonda = [&](float dx, float dy, PoligonoMapa*& alcanzado) {
            Vector3D fin{p.x + dx, p.y + dy, p.z};
            Vector3D parada = fin;
            alcanzado = poligono;
            poligono->geometria->IsCaminoLibre(p, fin, poligono, LIMITE_ALTURA_SONDA, LIMITE_ALTURA_SONDA, &alcanzado,
                                               &parada, nullptr);
            if (alcanzado == nullptr) alcanzado = poligono;
            return parada;
        };
        PoligonoMapa* delante = nullptr;
        PoligonoMapa* detras = nullptr;
        const Vector3D a = sonda(c, s, delante);
        const Vector3D b = sonda(-c, -s, detras);
        int32_t atras = 0;
        int32_t frente = 0;
        if (!delante->IsPlano() || !detras->IsPlano()) {
            atras = AnguloBinario(g - detras->GetAlturaEn(b.x, b.y), Distancia2D(p, b));
            frente = AnguloBinario(delante->GetAlturaEn(a.x, a.y) - g, Distancia2D(p, a));
        }
        if (atras != frente)
            bicho->SetInclinacionModelo(static_cast<float>(atras) * RADIANES_POR_UNIDAD,
                                        static_cast<float>(frente) * RADIANES_POR_UNIDAD);
        else
            bicho->SetGiroModelo(static_cast<uint32_t>(atras));
        return;
    }
    if (actividad != ACT_BUCEO && inclinacionTerreno != 0.0f && bicho != nullptr) {
        inclinacionTerreno *= DECAIMIENTO_INCLINACION;
        bicho->SetGiroModelo(static_cast<uint32_t>(static_cast<int32_t>(inclinacionTerreno)));
    }
}

void MotorPeaton::PideAnimacionMarcha()
{
    peticion.PonGiro(0, 0);
    if (bicho != nullptr) bicho->PosePonModo(0);
    peticion.PonBase(0);
    switch (modoSuelo) {
    case SUELO_AGUA:
        if (tipoTorsion == TORSION_MORSA)
            peticion.PonCapa2(CODIGO_NADAR_MORSA);
        else if (tipoTorsion == TORSION_COCODRILO)
            peticion.PonCapa2(CODIGO_NADAR_COCODRILO);
        else
            peticion.PonCapa2(corriendo || !tieneNadoLento ? CODIGO_NADAR : CODIGO_NADAR_LENTO);
        break;
    case SUELO_TIERRA:
        if (corriendo)
            PideAnimacionCorrer();
        else
            PideAnimacionAndar();
        break;
    case SUELO_AGACHADO: peticion.PonCapa2(CODIGO_ARRASTRARSE); break;
    case SUELO_CUARTO: peticion.PonCapa2(CODIGO_ANDAR_CUARTO); break;
    case SUELO_ANIMAL: peticion.PonCapa2(GetCodigosCarga(tipoCarga).marcha); break;
    default: break;
    }
}

int32_t MotorPeaton::CodigoAndar() const
{
    if (modoSuelo == SUELO_TIERRA) return GetColumnaVariacion(0);
    if (modoSuelo == SUELO_CUARTO) return CODIGO_ANDAR_CUARTO;
    if (modoSuelo == SUELO_ANIMAL) return GetCodigosCarga(tipoCarga).marcha;
    return CODIGO_ANDAR;
}

void MotorPeaton::PideAnimacionCorrer()
{
    if (!giroCercano) {
        if (giroAnimado && arrancando) {
            arrancando = 0;
            peticion.PonCapa2(CodigoAndar());
        } else if (modoSuelo == SUELO_TIERRA) {
            peticion.PonCapa2(GetColumnaVariacion(1));
        } else {
            peticion.PonCapa2(modoSuelo == SUELO_CUARTO ? CODIGO_CORRER_CUARTO : CODIGO_CORRER);
        }
    }
    const PoligonoMapa* poligono = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (poligono != nullptr && (poligono->flags & POLIGONO_ESCALERA)) {
        const bool bajando = alturaPrevia >= bicho->GetPosicion().z;
        if (bajando && (capacidades & CAP_CORRER_BAJAR_ESCALERAS))
            peticion.PonCapa2(CODIGO_CORRER_BAJAR_ESCALERAS);
        else if (!bajando && (capacidades & CAP_CORRER_SUBIR_ESCALERAS))
            peticion.PonCapa2(CODIGO_CORRER_SUBIR_ESCALERAS);
        return;
    }
    const bool marcha = estadoPeaton == EP_ANDANDO_A_PUNTO || estadoPeaton == EP_ANDANDO_POR_PASO ||
                        estadoPeaton == EP_ANDANDO_ESQUIVANDO || estadoPeaton == EP_ANDANDO_POR_PASO_ESQUIVANDO;
    if (variacionAndar != 0 || !marcha) return;
    if (estadoPeaton != EP_ANDANDO_A_PUNTO && (capacidades & CAP_CORRER_GIRO) && !giroCercano && flagRuta != 0 &&
        bicho != nullptr && velocidadMarcha > 0.0f) {
        const Vector3D& p = bicho->GetPosicion();
        const float dx = puntoObjetivo.x - p.x;
        const float dy = puntoObjetivo.y - p.y;
        if ((dx * dx + dy * dy) / (velocidadMarcha * velocidadMarcha) <= TICKS_GIRO_CERCANO) {
            giroCercano = 1;
            inclinacionObjetivo = flagRuta == 1 ? -1.0f : 1.0f;
        }
    }
    if (tieneGiroCarrera) {
        if (flagRuta == 0 || !giroCercano) inclinacionObjetivo = 0.0f;
        if (inclinacion > 0.0f) peticion.PonCapa2(CODIGO_CORRER_GIRO_DRH);
        if (inclinacion < 0.0f) peticion.PonCapa2(CODIGO_CORRER_GIRO_IZQ);
        if (bicho != nullptr && bicho->GetAnimador() != nullptr)
            bicho->GetAnimador()->SetPesoInclinacion(1.0f - std::fabs(inclinacion));
    }
}

void MotorPeaton::PideAnimacionAndar()
{
    peticion.PonCapa2(CodigoAndar());
    // Seen by an enemy, a sneaking character creeps.
    if (!giroCercano && IsAndandoSigiloso()) peticion.PonCapa2(CODIGO_ANDAR_SIGILO);
    const PoligonoMapa* poligono = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (poligono == nullptr || (poligono->flags & POLIGONO_ESCALERA) == 0) return;
    const bool bajando = alturaPrevia >= bicho->GetPosicion().z;
    if (bajando && (capacidades & CAP_BAJAR_ESCALERAS))
        peticion.PonCapa2(CODIGO_BAJAR_ESCALERAS);
    else if (!bajando && (capacidades & CAP_SUBIR_ESCALERAS))
        peticion.PonCapa2(CODIGO_SUBIR_ESCALERAS);
}
