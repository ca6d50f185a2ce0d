#include "Main/Arranque/ConsolaPrueba.h"

#include <cstdio>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Interfaz/ControlConsola.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/EntornoConsolaMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Ordenes/Orden.h"

namespace {

std::string s_ultimoEstado;

std::string Nombre(const Bicho* bicho) { return bicho != nullptr ? bicho->GetNombre() : "-"; }

std::string Punto(const PosMundo& p)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, " %.2f %.2f %.2f", double(p.x), double(p.y), double(p.z));
    return texto;
}

std::string Parametros(const Orden& orden)
{
    if (const auto* p = orden.Get<ParametrosPunto>()) return Punto(p->pos);
    if (const auto* b = orden.Get<ParametrosBicho>()) return " " + Nombre(b->bicho);
    if (const auto* d = orden.Get<ParametrosDummy>())
        return " " + Nombre(d->dummy != nullptr ? d->dummy->dueno : nullptr);
    if (const auto* d = orden.Get<ParametrosDireccion>()) return " " + std::to_string(d->valor);
    if (const auto* t = orden.Get<ParametrosTeclas>()) {
        std::string texto;
        for (uint8_t tecla : t->teclas) texto += " " + std::to_string(tecla);
        return texto;
    }
    return "";
}

void TrazaOrden(const Bicho* bicho, const Orden& orden)
{
    const TipoOrden* tipo = GetTipoOrden(orden.tipo);
    std::printf("Prueba: consola %d orden %s %s correr %d%s\n", g_Mision != nullptr ? g_Mision->GetTicksMision() : -1,
                Nombre(bicho).c_str(), tipo != nullptr ? tipo->nombre : "?", int(orden.correr),
                Parametros(orden).c_str());
    std::fflush(stdout);
}

}  // namespace

void IniciaConsolaPrueba(bool activa)
{
    s_ultimoEstado.clear();
    EntornoConsolaMision::SetTrazaOrdenes(activa ? &TrazaOrden : nullptr);
}

void InformaConsola(int32_t tick)
{
    const SupraInterfaz* interfaz = g_Mision != nullptr ? g_Mision->GetInterfaz() : nullptr;
    ControlConsola* c = interfaz != nullptr ? interfaz->GetControlConsola() : nullptr;
    if (c == nullptr) return;
    char texto[200];
    std::snprintf(texto, sizeof texto, "modo %d camara %d conduce %d clave %d acciones %d/%d objetos %d/%d objetivo %d",
                  c->GetModo(), c->GetSubmodoCamara(), c->GetSubestadoConduce(), c->GetClaveArmada(),
                  c->GetSeleccionAccion(), c->GetMostradasAccion(), c->GetSeleccionObjeto(), c->GetMostradasObjeto(),
                  c->GetSelector().GetEstado());
    if (s_ultimoEstado == texto) return;
    s_ultimoEstado = texto;
    std::printf("Prueba: consola %d %s\n", tick, texto);
    std::fflush(stdout);
}
