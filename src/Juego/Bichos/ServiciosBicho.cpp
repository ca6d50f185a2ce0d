#include "Juego/Bichos/ServiciosBicho.h"

#include <new>

#include "Juego/Bichos/Accion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/Mochila.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"

namespace {

ServiciosBicho s_sinPartes;
ServiciosBicho* s_servicios = &s_sinPartes;

}  // namespace

ServiciosBicho& GetServiciosBicho() { return *s_servicios; }

void PonServiciosBicho(ServiciosBicho* servicios) { s_servicios = servicios != nullptr ? servicios : &s_sinPartes; }

Compor* ServiciosBicho::CreaCompor(const char* clase) { return RegistroCompor::CreaPorNombre(clase); }

Accion* ServiciosBicho::CreaAccion(const char* clase) { return RegistroAccion::CreaPorNombre(clase); }

int32_t ServiciosBicho::InicializaAccion(Accion* accion, const NodoDatos* nodo)
{
    return accion != nullptr ? accion->Inicializa(nodo) : 1;
}

void ServiciosBicho::SetDuenoAccion(Accion* accion, Bicho* bicho)
{
    if (accion != nullptr) accion->SetDueno(bicho);
}

void ServiciosBicho::AccionAlEntrarEnMundo(Accion* accion)
{
    if (accion != nullptr) accion->Reinicia();
}

void ServiciosBicho::ActualizaAccion(Accion* accion)
{
    if (accion != nullptr) accion->Actualiza();
}

void ServiciosBicho::DestruyeAccion(Accion* accion)
{
    if (accion == nullptr) return;
    accion->Libera();
    delete accion;
}

VolumenColision* ServiciosBicho::CreaVolumenColision(const char* clase)
{
    return RegistroVolumenesColision::CreaPorNombre(clase);
}

FormaVolumen* ServiciosBicho::CreaFormaVolumen(const char* clase)
{
    return RegistroFormasVolumen::CreaPorNombre(clase);
}

Vista* ServiciosBicho::CreaVista(const char* clase) { return RegistroVista::CreaPorNombre(clase); }

Oido* ServiciosBicho::CreaOido(const char* clase) { return RegistroOido::CreaPorNombre(clase); }

Olfato* ServiciosBicho::CreaOlfato(const char* clase) { return RegistroOlfato::CreaPorNombre(clase); }

int32_t ServiciosBicho::LeeVolumenColision(VolumenColision* volumen, const NodoDatos* nodo)
{
    return volumen != nullptr ? volumen->Lee(nodo) : 1;
}

void ServiciosBicho::DestruyeVolumenColision(VolumenColision* volumen) { delete volumen; }

int32_t ServiciosBicho::LeeFormaVolumen(FormaVolumen* forma, const NodoDatos* nodo)
{
    return forma != nullptr ? forma->Lee(nodo) : 1;
}

FormaVolumen* ServiciosBicho::CreaCilindro(float radio, float altura)
{
    // Made through the registry, so that the save finds its class name again.
    FormaVolumen* forma = RegistroFormasVolumen::CreaPorNombre("Cilindro");
    FormaCilindro* cilindro = dynamic_cast<FormaCilindro*>(forma);
    if (cilindro == nullptr) {
        delete forma;
        return nullptr;
    }
    cilindro->SetCilindro(radio, altura);
    return cilindro;
}

void ServiciosBicho::ActualizaZonaSeleccion(Bicho* bicho)
{
    if (bicho != nullptr) bicho->ActualizaZonaSeleccion();
}

void ServiciosBicho::DestruyeFormaVolumen(FormaVolumen* forma) { delete forma; }

ObjetosPortados* ServiciosBicho::CreaObjetosPortados(Bicho* portador)
{
    auto* portados = new (std::nothrow) ObjetosPortados;
    if (portados != nullptr && portados->Inicializa(portador) != 0) {
        delete portados;
        return nullptr;
    }
    return portados;
}

void ServiciosBicho::SigueObjetosPortados(ObjetosPortados* portados)
{
    if (portados != nullptr) portados->SigueAPortador();
}

void ServiciosBicho::DestruyeObjetosPortados(ObjetosPortados* portados)
{
    if (portados == nullptr) return;
    portados->Libera();
    delete portados;
}

Mochila* ServiciosBicho::CreaMochila(Bicho* dueno, int32_t columnas, int32_t filas, int32_t grafico)
{
    auto* mochila = new (std::nothrow) Mochila;
    if (mochila != nullptr && mochila->Inicializa(dueno, columnas, filas, grafico) != 0) {
        delete mochila;
        return nullptr;
    }
    return mochila;
}

void ServiciosBicho::DestruyeMochila(Mochila* mochila)
{
    if (mochila == nullptr) return;
    mochila->Libera();
    delete mochila;
}

OcupantesRemolque* ServiciosBicho::CreaOcupantes(Bicho* dueno)
{
    auto* ocupantes = new (std::nothrow) OcupantesRemolque;
    if (ocupantes != nullptr && ocupantes->Inicializa(dueno) != 0) {
        delete ocupantes;
        return nullptr;
    }
    return ocupantes;
}

void ServiciosBicho::SigueOcupantes(OcupantesRemolque* ocupantes)
{
    if (ocupantes != nullptr) ocupantes->SigueAPortador();
}

void ServiciosBicho::DestruyeOcupantes(OcupantesRemolque* ocupantes)
{
    if (ocupantes == nullptr) return;
    ocupantes->Libera();
    delete ocupantes;
}
