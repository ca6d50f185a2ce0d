#include "Juego/Percepcion/Oido.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

float DistanciaCuadrado(const Vector3D& a, float x, float y, float z)
{
    const float dx = a.x - x, dy = a.y - y, dz = a.z - z;
    return dx * dx + dy * dy + dz * dz;
}

bool AlAlcance(const DatosRuido& ruido, float x, float y, float z)
{
    return ruido.radioCuadrado == RADIO_CUADRADO_OIDO_TOTAL ||
           DistanciaCuadrado(ruido.posicion, x, y, z) <= ruido.radioCuadrado;
}

struct EstadoEscucha {
    CaraMundoSentidos* mundo;
    CLista<Ruido*>* oidos;
    Bicho* dueno;
    Vector3D oreja;
    int32_t escenaOreja;
    bool hayVentana;
    PosMundo ventana;
    int32_t escenaVentana;
};

void Visita(void* datos, Ruido* ruido, const DatosRuido& r)
{
    auto& e = *static_cast<EstadoEscucha*>(datos);
    if (ruido == nullptr || r.poligono == nullptr || r.fuente == e.dueno) return;
    const int32_t escena = e.mundo->GetEscenarioDePoligono(r.poligono);
    if (escena < 0) return;
    bool oido = escena == e.escenaOreja && AlAlcance(r, e.oreja.x, e.oreja.y, e.oreja.z);
    if (!oido && e.hayVentana) oido = escena == e.escenaVentana && AlAlcance(r, e.ventana.x, e.ventana.y, e.ventana.z);
    if (oido) e.oidos->Anade(ruido);
}

}  // namespace

void Oido::Inicializa(Bicho* propietario)
{
    Libera();
    flags &= ~FLAG_ACTIVO;
    desactivacionPendiente = 0;
    dueno = propietario;
    vinculado = 1;
}

void Oido::Activa(bool activo)
{
    if (activo) {
        flags |= FLAG_ACTIVO;
        desactivacionPendiente = 0;
    } else {
        desactivacionPendiente = 1;
    }
}

void Oido::Libera()
{
    if (!vinculado) return;
    oidos.Vacia();
    vinculado = 0;
}

void Oido::Actualiza()
{
    CaraMundoSentidos& mundo = GetCaraMundoSentidos();
    if (GetServiciosAplicacionBicho().IsPantallaMisionInterrumpida()) {
        oidos.Vacia();
        return;
    }
    if (desactivacionPendiente) {
        oidos.Vacia();
        desactivacionPendiente = 0;
        flags &= ~FLAG_ACTIVO;
    }
    if (!IsActivo()) return;
    oidos.Vacia();
    if (dueno == nullptr) return;
    if (mundo.IsInvisibles() && dueno->GetBandoActual() == BANDO_ALEMAN) return;
    Bicho* oreja = nullptr;
    if (mundo.HayRuidosParaOido(dueno, oreja) && oreja != nullptr) Escucha(oreja);
}

void Oido::Escucha(Bicho* oreja)
{
    CaraMundoSentidos& mundo = GetCaraMundoSentidos();
    EstadoEscucha e{&mundo, &oidos, dueno, oreja->GetPosicion(), mundo.GetEscenarioDePoligono(oreja->GetPoligono()),
                    false,  {},     -1};
    e.hayVentana = dueno->GetPosVentanaEnUso(e.ventana);
    if (e.hayVentana) e.escenaVentana = mundo.GetEscenarioDePoligono(e.ventana.poligono);
    mundo.RecorreRuidos(&Visita, &e);
}

int32_t Oido::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (direccion == CARGA) {
        oidos.Vacia();
        dueno = nullptr;
        flags &= ~FLAG_ACTIVO;
        desactivacionPendiente = 0;
    }
    auto falla = [&] {
        oidos.Vacia();
        vinculado = 0;
        return 1;
    };
    if (GrabaCargaValor(direccion, &vinculado, flujo) != 0) return falla();
    if (!vinculado) return 0;
    if (direccion == CARGA && vinculado > 1) return falla();
    if (GrabaCargaBicho(direccion, &dueno, flujo) != 0 || dueno == nullptr) return falla();
    if (GrabaCargaValor(direccion, &flags, flujo) != 0 ||
        GrabaCargaValor(direccion, &desactivacionPendiente, flujo) != 0)
        return falla();
    int32_t cuenta = oidos.GetCuenta();
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return falla();
    if (direccion == GRABA) {
        CIteradorLista<Ruido*> it;
        for (it.Inicia(&oidos, true); !it.IsFinal(); it.Avanza()) {
            Ruido* ruido = it.Actual();
            if (GrabaCargaIndiceRuido(direccion, &ruido, flujo) != 0) return 1;
        }
        return 0;
    }
    if (cuenta < 0 || uint64_t(cuenta) * sizeof(int32_t) > flujo->GetRestantes()) return falla();
    for (int32_t i = 0; i < cuenta; ++i) {
        Ruido* ruido = nullptr;
        if (GrabaCargaIndiceRuido(direccion, &ruido, flujo) != 0) return falla();
        // A noise no longer active when it was saved comes back as none.
        if (ruido != nullptr) oidos.Anade(ruido);
    }
    return 0;
}
