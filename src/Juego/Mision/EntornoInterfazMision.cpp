#include "Juego/Mision/EntornoInterfazMision.h"

#include <algorithm>

#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/PantallaCarga.h"
#include "utils/GestorVentanas.h"

void EntornoInterfazMision::ActualizaProgreso(int32_t porcentaje)
{
    if (g_PantallaCarga) g_PantallaCarga->ActualizaProgreso(0, FASE_CARGA, porcentaje);
}

bool EntornoInterfazMision::IsComandoEnEvento(int32_t comando, const EventoInput& evento)
{
    const std::vector<int32_t> comandos = mision.App().GetComandosEvento(evento.param1);
    return std::find(comandos.begin(), comandos.end(), comando) != comandos.end();
}

int32_t EntornoInterfazMision::BuscaComando(const char* nombre) { return mision.App().BuscaComando(nombre); }

void EntornoInterfazMision::GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas)
{
    mision.App().GetTextoComando(comando, texto, longitud, comillas);
}

bool EntornoInterfazMision::IsComandoActivo(const char* nombre)
{
    AplicacionMision& app = mision.App();
    const int32_t comando = app.BuscaComando(nombre);
    return comando != ControlTerminal::SIN_COMANDO && app.IsComandoActivo(comando);
}

GEConjuntoLibrerias* EntornoInterfazMision::GetLibreriasInterfaz() { return mision.GetLibreriasInterfaz(); }

V_Ventana* EntornoInterfazMision::GetRaiz()
{
    return mision.GetVentanas() != nullptr ? mision.GetVentanas()->GetRaiz() : nullptr;
}

void EntornoInterfazMision::SetFlags(uint32_t bits) { mision.SetFlags(bits); }
void EntornoInterfazMision::QuitaFlags(uint32_t bits) { mision.QuitaFlags(bits); }
void EntornoInterfazMision::SetEscenarioPedido(int32_t valor) { mision.SetEscenarioPedido(valor); }

bool EntornoInterfazMision::HayPaginasColeccionario()
{
    return mision.GetColeccionario() != nullptr && mision.GetColeccionario()->HayPaginas();
}

const Secuencias3d* EntornoInterfazMision::GetSecuencias() { return mision.GetSecuencias(); }

bool EntornoInterfazMision::IsPartidaRed() { return mision.App().IsPartidaRed(); }

SubInterfaz* EntornoPeticionesMision::BuscaSubInterfaz(const Bicho* bicho)
{
    return mision.GetInterfaz() != nullptr ? mision.GetInterfaz()->BuscaSubInterfaz(bicho) : nullptr;
}

SubInterfaz* EntornoPeticionesMision::BuscaSubInterfazPorNombre(const char* nombre)
{
    return mision.GetInterfaz() != nullptr ? mision.GetInterfaz()->BuscaSubInterfazPorNombre(nombre) : nullptr;
}

const char* EntornoPeticionesMision::GetNombreSubInterfaz(const SubInterfaz* panel)
{
    return panel != nullptr ? panel->GetNombre() : "";
}

Bicho* EntornoPeticionesMision::GetBichoSubInterfaz(const SubInterfaz* panel)
{
    return panel != nullptr ? const_cast<SubInterfaz*>(panel)->GetBicho() : nullptr;
}

SubInterfaz* EntornoPeticionesMision::GetSubInterfazActual()
{
    return mision.GetInterfaz() != nullptr ? mision.GetInterfaz()->GetSubInterfazActual() : nullptr;
}

bool EntornoPeticionesMision::IsModoInterfaz()
{
    return mision.GetInterfaz() != nullptr && mision.GetInterfaz()->IsModoConsola();
}
