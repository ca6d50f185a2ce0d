#include "Juego/Intendencia/ModoDemo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Intendencia/Intendencia.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

int32_t ModoDemo::Lee(const NodoDatos* nodo)
{
    *this = ModoDemo{};
    configurado = 1;
    habilitado = nodo && nodo->GetBool("HAYMODODEMO", false) ? 1 : 0;
    if (!habilitado) return 0;
    tiempo = nodo->GetInt("TIEMPODEMO", 0);
    if (nodo->GetHijo("EVENTOALINICIO")) {
        char texto[8] = {};
        nodo->GetCadena("EVENTOALINICIO", texto, sizeof texto, "");
        eventoInicio = EmpaquetaCodigo(texto);
        hayEventoInicio = 1;
    }
    return 0;
}

void ModoDemo::Inicia(Intendencia* intendencia)
{
    if (hayEventoInicio && intendencia) intendencia->LanzaEvento(eventoInicio);
    activo = 1;
    cuenta = tiempo;
}

void ModoDemo::Cuenta()
{
    if (!activo) return;
    if (--cuenta <= 0) {
        activo = 0;
        tiempoAcabado = 1;
    }
}

int32_t ModoDemo::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &configurado, f) || GrabaCargaValor(d, &activo, f) ||
        GrabaCargaValor(d, &tiempoAcabado, f) || GrabaCargaValor(d, &habilitado, f) ||
        GrabaCargaValor(d, &hayEventoInicio, f) || GrabaCargaValor(d, &tiempo, f) || GrabaCargaValor(d, &cuenta, f) ||
        GrabaCargaValor(d, &eventoInicio, f))
        return 1;
    if (!d) {
        configurado = configurado != 0;
        activo = activo != 0;
        tiempoAcabado = tiempoAcabado != 0;
        habilitado = habilitado != 0;
        hayEventoInicio = hayEventoInicio != 0;
    }
    return 0;
}
