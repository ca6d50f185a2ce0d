// The rail patrol's follower: running the steps, the per-tick waits, pausing and resuming.
#include "Juego/Motores/SeguidorRail.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Motores/InterfacesRail.h"
#include "Juego/Motores/SeguidorManiobras.h"
#include "Juego/Motores/SoporteRutaVehiculo.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t MARCHA_PARADA = 3;

}  // namespace

int32_t SeguidorRail::Configura(const NodoDatos* nodo)
{
    configurado = 1;
    const NodoDatos* datos = nodo != nullptr ? nodo->GetHijo("RECPATRULLA_RAIL") : nullptr;
    if (banco.Lee(datos) != 0) {
        estado = SEGUIDOR_RAIL_FALLO;
        return 1;
    }
    flagsMarcha = banco.IsSinMarchaAtras() ? 0 : 1;
    estado = SEGUIDOR_RAIL_CONFIGURADO;
    pausado = 1;
    return 0;
}

void SeguidorRail::SetVehiculo(Bicho* nuevo, Bicho* nuevoConductor)
{
    vehiculo = nuevo;
    conductor = nuevoConductor;
    if (vehiculo == nullptr) return;
    if (conductor == nullptr) conductor = GetServiciosHabitaculo().GetConductor(vehiculo->GetHabitaculo());
    for (int32_t i = 0; i < banco.GetNumRutas(); ++i)
        for (const PasoRutaRail& paso : banco.GetRuta(i)->pasos)
            if (paso.tipo == PASO_RAIL_ESPERA_EVENTO) EncolaEventoBichoIntendencia(paso.evento, conductor);
}

void SeguidorRail::EnviaConductor()
{
    if (vehiculo == nullptr) return;
    Bicho* sentado =
        conductor != nullptr ? conductor : GetServiciosHabitaculo().GetConductor(vehiculo->GetHabitaculo());
    if (sentado != nullptr) vehiculo->RecibeEvento(EVENTO_RAIL_CONDUCTOR, sentado);
}

void SeguidorRail::EnviaMarcha(int32_t marcha)
{
    if (vehiculo != nullptr) vehiculo->RecibeEvento(EVENTO_RAIL_MARCHA, &marcha);
}

void SeguidorRail::Arranca()
{
    if (estado == SEGUIDOR_RAIL_FALLO || !banco.IsConfigurado()) return;
    pausado = 0;
    EnviaConductor();
    AvanzaYEjecuta();
}

int32_t SeguidorRail::SetRuta(const char* nombre)
{
    if (banco.SetRuta(nombre) != 0) return 1;
    pausado = 0;
    EjecutaPaso();
    return 0;
}

void SeguidorRail::AvanzaYEjecuta()
{
    banco.Avanza();
    EjecutaPaso();
}

void SeguidorRail::OrdenaTorreta(const PasoRutaRail& paso)
{
    if (geometria == nullptr) return;
    if (paso.modoAngulo == ANGULO_RAIL_MUNDO)
        geometria->ApuntaAnguloMundo(paso.angulo, true);
    else if (paso.modoAngulo == ANGULO_RAIL_HACIA_POSICION)
        geometria->AnguloHaciaPunto(Vector3D{paso.posicion[0], paso.posicion[1], paso.posicion[2]}, true);
    else
        geometria->ApuntaAnguloLocal(paso.angulo, true);
}

bool SeguidorRail::IsTorretaLista() const
{
    if (geometria == nullptr) return true;
    const int32_t r = geometria->GetResultado();
    return r == 1 || r == 2;
}

void SeguidorRail::EjecutaPaso()
{
    // A looping route that makes a whole pass without a step that waits (only events, or only
    // steps that cannot be carried out) ends, as a loop with no valid step does.
    const RutaRail* rutaContada = nullptr;
    int32_t pasosSinEspera = 0;
    while (!banco.IsTerminada()) {
        if (banco.GetRutaActual() != rutaContada) {
            rutaContada = banco.GetRutaActual();
            pasosSinEspera = 0;
        }
        if (rutaContada != nullptr && ++pasosSinEspera > rutaContada->GetNumPasos() + 1) break;
        PasoRutaRail* paso = banco.GetPasoActual();
        // An invalid step, such as the empty slot at the head of a route just chosen, is skipped
        // at once.
        if (paso == nullptr || paso->tipo == PASO_RAIL_INVALIDO) {
            banco.Avanza();
            continue;
        }
        const RutaRail* ruta = banco.GetRutaActual();
        switch (paso->tipo) {
        case PASO_RAIL_SIGUE_ARISTA: {
            const int32_t r =
                soporteRuta != nullptr
                    ? soporteRuta->PideRutaAArista(paso->arista, paso->lambda, ruta->GetVelocidad(paso->tipoVelocidad),
                                                   flagsMarcha & 1)
                    : 1;
            if (r != 0) {
                banco.Avanza();
                continue;
            }
            const int32_t t = paso->tipoVelocidad;
            EnviaMarcha(t == 1 ? 0 : t == 2 ? 1 : t == 3 ? 2 : MARCHA_PARADA);
            if (paso->giraTorreta && geometria != nullptr) {
                OrdenaTorreta(*paso);
                esperas |= ESPERA_RAIL_TORRETA;
            }
            esperas |= ESPERA_RAIL_LLEGADA;
            estado = SEGUIDOR_RAIL_CONDUCIENDO;
            return;
        }
        case PASO_RAIL_ESPERA:
            EnviaMarcha(MARCHA_PARADA);
            contador = paso->tiempo;
            estado = SEGUIDOR_RAIL_ESPERANDO;
            return;
        case PASO_RAIL_ENCARA_TORRETA:
            // Without a turret controller the step cannot be carried out: skipped.
            if (geometria == nullptr) break;
            OrdenaTorreta(*paso);
            estado = SEGUIDOR_RAIL_GIRANDO_TORRETA;
            return;
        case PASO_RAIL_DISPARA:
            if (geometria == nullptr) break;
            estado = SEGUIDOR_RAIL_DISPARANDO;
            objetivoDisparo = Vector3D{paso->posicion[0], paso->posicion[1], paso->posicion[2]};
            disparoPendiente = 1;
            geometria->AnguloHaciaPunto(objetivoDisparo, true);
            return;
        case PASO_RAIL_LANZA_EVENTO: LanzaEventoIntendencia(paso->evento); break;
        case PASO_RAIL_ESPERA_EVENTO:
            estado = SEGUIDOR_RAIL_ESPERANDO_EVENTO;
            eventoEsperado = paso->evento;
            return;
        default: break;
        }
        banco.Avanza();
    }
    EnviaMarcha(MARCHA_PARADA);
    estado = SEGUIDOR_RAIL_TERMINADO;
    palabraFin = 3;
}

void SeguidorRail::Actualiza()
{
    if (pausado) return;
    switch (estado) {
    case SEGUIDOR_RAIL_CONDUCIENDO:
        if (soporteRuta == nullptr || soporteRuta->GetEstado() == SeguidorManiobras::LLEGADO ||
            soporteRuta->GetEstado() == SeguidorManiobras::BLOQUEADO)
            esperas &= ~ESPERA_RAIL_LLEGADA;
        if (IsTorretaLista()) esperas &= ~ESPERA_RAIL_TORRETA;
        if ((esperas & (ESPERA_RAIL_LLEGADA | ESPERA_RAIL_TORRETA)) == 0) AvanzaYEjecuta();
        break;
    case SEGUIDOR_RAIL_ESPERANDO:
        if (contador < 1) AvanzaYEjecuta();
        --contador;
        break;
    case SEGUIDOR_RAIL_GIRANDO_TORRETA:
        if (IsTorretaLista()) AvanzaYEjecuta();
        break;
    case SEGUIDOR_RAIL_DISPARANDO:
        if (disparoPendiente) {
            if (!IsTorretaLista()) break;
            if (vehiculo != nullptr) vehiculo->RecibeEvento(EVENTO_RAIL_DISPARA, &objetivoDisparo);
            disparoPendiente = 0;
        }
        if (geometria == nullptr || !geometria->IsDisparando()) AvanzaYEjecuta();
        break;
    case SEGUIDOR_RAIL_ESPERANDO_EVENTO:
        if (eventoRecibido) {
            eventoRecibido = 0;
            eventoEsperado = 0;
            AvanzaYEjecuta();
        }
        break;
    default: break;
    }
}

void SeguidorRail::Pausa()
{
    if (pausado) return;
    switch (estado) {
    case SEGUIDOR_RAIL_CONDUCIENDO:
        if ((esperas & ESPERA_RAIL_LLEGADA) && soporteRuta != nullptr) soporteRuta->Detiene();
        if ((esperas & ESPERA_RAIL_TORRETA) && geometria != nullptr) geometria->Cancela();
        esperas = 0;
        break;
    case SEGUIDOR_RAIL_ESPERANDO: contador = 0; break;
    case SEGUIDOR_RAIL_GIRANDO_TORRETA:
        if (geometria != nullptr) geometria->Cancela();
        break;
    case SEGUIDOR_RAIL_DISPARANDO:
        if (disparoPendiente) {
            if (geometria != nullptr) geometria->Cancela();
        } else if (geometria != nullptr && geometria->IsDisparando() && vehiculo != nullptr) {
            vehiculo->RecibeEvento(EVENTO_RAIL_DEJA_DISPARAR, nullptr);
        }
        break;
    default: break;
    }
    pausado = 1;
    palabraFin = 4;
}

void SeguidorRail::ContinuaPaso()
{
    if (!pausado) return;
    pausado = 0;
    switch (estado) {
    case SEGUIDOR_RAIL_NINGUNO:
    case SEGUIDOR_RAIL_ESPERANDO: AvanzaYEjecuta(); break;
    case SEGUIDOR_RAIL_CONFIGURADO:
        EnviaConductor();
        AvanzaYEjecuta();
        break;
    case SEGUIDOR_RAIL_CONDUCIENDO:
    case SEGUIDOR_RAIL_GIRANDO_TORRETA:
    case SEGUIDOR_RAIL_DISPARANDO: EjecutaPaso(); break;
    default: break;
    }
}

void SeguidorRail::RecibeEvento(int32_t codigo, uint32_t parametro)
{
    if (codigo == EVENTO_RAIL_EVENTO_MISION && parametro == eventoEsperado) eventoRecibido = 1;
}

int32_t SeguidorRail::Graba(int32_t d, FlujoGrabaCarga* f)
{
    const bool bien = GrabaCargaValor(d, &configurado, f) == 0 && GrabaCargaValor(d, &pausado, f) == 0 &&
                      GrabaCargaValor(d, &esperas, f) == 0 && GrabaCargaValor(d, &estado, f) == 0 &&
                      GrabaCargaValor(d, &palabraFin, f) == 0 && banco.Graba(d, f) == 0 &&
                      GrabaCargaValor(d, &contador, f) == 0 && GrabaCargaValor(d, &disparoPendiente, f) == 0 &&
                      GrabaCargaVector(d, &objetivoDisparo, f) == 0 && GrabaCargaValor(d, &eventoRecibido, f) == 0 &&
                      GrabaCargaValor(d, &eventoEsperado, f) == 0 && GrabaCargaValor(d, &flagsMarcha, f) == 0;
    if (d == GRABA) return bien ? 0 : 1;
    // The wait counter runs from a step's time (never below 0) down to -1.
    if (bien && estado >= SEGUIDOR_RAIL_NINGUNO && estado <= SEGUIDOR_RAIL_ESPERANDO_EVENTO && contador >= -1) return 0;
    banco.Libera();
    estado = SEGUIDOR_RAIL_FALLO;
    esperas = 0;
    disparoPendiente = eventoRecibido = 0;
    return 1;
}
