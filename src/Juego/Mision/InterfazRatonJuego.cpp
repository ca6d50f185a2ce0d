#include "Juego/Mision/InterfazRatonJuego.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/Mision.h"

namespace {
constexpr int32_t MODO_PUNTERO_MUNDO = 4;
constexpr int32_t FLAG_SELECCIONABLE = 0x1;
}  // namespace

SupraInterfaz* GetInterfazMision()
{
    SupraInterfaz* interfaz = g_Mision != nullptr ? g_Mision->GetInterfaz() : nullptr;
    // Its click selection rides on the key mapping's commands: without a mapping it could select
    // nobody.
    if (interfaz == nullptr || !interfaz->IsCargada() || interfaz->GetNumSubInterfaces() == 0 ||
        interfaz->BuscaComando("DESACTIVAR_CURSOR_ACTIVO") == ControlTerminal::SIN_COMANDO)
        return nullptr;
    return interfaz;
}

SubInterfazMultiple* GetPanelMultipleMision()
{
    SupraInterfaz* interfaz = GetInterfazMision();
    SubInterfaz* actual = interfaz != nullptr ? interfaz->GetSubInterfazActual() : nullptr;
    if (actual == nullptr || actual != interfaz->GetPanelMultiple()) return nullptr;
    return dynamic_cast<SubInterfazMultiple*>(actual);
}

InterfazRatonJuego& GetInterfazRatonJuego()
{
    static InterfazRatonJuego interfaz;
    return interfaz;
}

void InterfazRatonJuego::AvisaPuntoRaton(const PuntoCursor& punto)
{
    if (g_Mision != nullptr) g_Mision->AvisaPuntoRaton(punto);
}

bool InterfazRatonJuego::IsPicadoPermitido() { return g_Mision == nullptr || g_Mision->GetPunteroPendiente() != 0; }

bool InterfazRatonJuego::IsInterfazActiva() { return GetInterfazMision() != nullptr; }

int32_t InterfazRatonJuego::GetModoPuntero() { return GetInterfazMision() != nullptr ? MODO_PUNTERO_MUNDO : 0; }

bool InterfazRatonJuego::HayManejadorCursor() { return GetInterfazMision() != nullptr; }

bool InterfazRatonJuego::AccionAceptaObjetos()
{
    SupraInterfaz* interfaz = GetInterfazMision();
    return interfaz == nullptr || interfaz->GetSubInterfazActual() != nullptr;
}

bool InterfazRatonJuego::AccionAceptaArea(Area* area)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) return interfaz->IsValidoSobreObjeto(area);
    return CaraInterfazRaton::AccionAceptaArea(area);
}

bool InterfazRatonJuego::AccionAceptaBicho(Bicho* bicho)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) return interfaz->IsValidoSobreBicho(bicho);
    return CaraInterfazRaton::AccionAceptaBicho(bicho);
}

void InterfazRatonJuego::MueveRaton(const EventoRatonMundo& evento)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) interfaz->MueveRatonVisor(evento);
}

void InterfazRatonJuego::ClickRaton(const EventoRatonMundo& evento)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) interfaz->ProcesaRatonVisor(evento);
}

void InterfazRatonJuego::SeleccionaBichos(const std::vector<Bicho*>& bichos)
{
    if (SupraInterfaz* interfaz = GetInterfazMision()) interfaz->SeleccionaLista(bichos);
}

int32_t InterfazRatonJuego::GetFlagsSeleccion(const Bicho* bicho)
{
    return IsComandoLocal(bicho) ? FLAG_SELECCIONABLE : 0;
}

bool InterfazRatonJuego::IsComandoLocal(const Bicho* bicho) { return bicho != nullptr && EsMiembroComando(bicho); }
