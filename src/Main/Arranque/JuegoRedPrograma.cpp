#include "Main/Arranque/JuegoRedPrograma.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Intendencia/EventosMision.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/Perfiles.h"
#include "Juego/Mision/ProgresoCampana.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/RedPrograma.h"
#include "Main/Pantallas/PantallaBriefing.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"

namespace {

DespachadorOrdenes* Despachador() { return g_Mision != nullptr ? g_Mision->GetDespachador() : nullptr; }

void AnadePalabras(std::vector<uint8_t>& bloque, const Vector3D& p, uint32_t estado)
{
    const float xyz[3] = {p.x, p.y, p.z};
    uint32_t w[4] = {};
    std::memcpy(w, xyz, sizeof xyz);
    w[3] = estado;
    const size_t n = bloque.size();
    bloque.resize(n + sizeof w);
    std::memcpy(bloque.data() + n, w, sizeof w);
}

// Debug flags of the application the cheats move: 3 invisible to enemies, 5 the other switch.
bool FlagValido(int32_t flag) { return flag == 3 || flag == 5; }

PantallaBriefingRed* BriefingRed()
{
    Pantalla* actual = g_GestorAplicacion != nullptr ? g_GestorAplicacion->GetPantallaActual() : nullptr;
    return actual != nullptr && actual == g_GestorAplicacion->GetPantallaFichero()
               ? dynamic_cast<PantallaBriefingRed*>(actual)
               : nullptr;
}

}  // namespace

bool JuegoRedPrograma::HayMision() { return g_Mision != nullptr && g_GestorAplicacion != nullptr; }

bool JuegoRedPrograma::DescuentaPausa()
{
    return g_GestorAplicacion != nullptr && g_GestorAplicacion->DescuentaPausa();
}

void JuegoRedPrograma::ActualizaMision(bool mundo)
{
    if (g_Mision != nullptr) g_Mision->Actualiza(mundo);
}

int32_t JuegoRedPrograma::GetNumOrdenesPendientes()
{
    const DespachadorOrdenes* d = Despachador();
    return d != nullptr ? d->GetNumPendientes() : 0;
}

uint32_t JuegoRedPrograma::GetBytesOrdenesPendientes()
{
    const DespachadorOrdenes* d = Despachador();
    return d != nullptr ? static_cast<uint32_t>(d->GetBytesPendientes()) : 0;
}

void JuegoRedPrograma::VuelcaOrdenes(BufferBytes& destino)
{
    if (DespachadorOrdenes* d = Despachador()) d->VuelcaOrdenes(destino);
}

int32_t JuegoRedPrograma::AplicaOrdenes(BufferBytes& ordenes, int32_t cuenta)
{
    DespachadorOrdenes* d = Despachador();
    return d != nullptr ? d->AplicaOrdenesRecibidas(ordenes, cuenta) : 0;
}

std::vector<std::string> JuegoRedPrograma::DescribeOrdenes(BufferBytes& ordenes, int32_t cuenta)
{
    std::vector<std::string> textos;
    const DespachadorOrdenes* d = Despachador();
    if (d == nullptr) return textos;
    for (int32_t i = 0; i < cuenta; ++i) {
        const uint32_t inicio = ordenes.GetCursor();
        Bicho* bicho = nullptr;
        std::unique_ptr<Orden> orden;
        if (!d->DecodificaOrden(ordenes, bicho, orden)) break;
        char texto[DespachadorOrdenes::TAM_DESCRIPCION];
        DespachadorOrdenes::DescribeOrden(bicho, *orden, texto);
        // The parameters as they travel: what follows the name, the type, the run byte and the
        // player.
        const uint8_t* datos = ordenes.GetDatos() + inicio;
        const uint32_t longitud = ordenes.GetCursor() - inicio;
        const uint32_t cabecera = static_cast<uint32_t>(strnlen(reinterpret_cast<const char*>(datos), longitud)) + 1 +
                                  DespachadorOrdenes::TAM_MINIMO_ORDEN - 1;
        std::string linea(texto, strnlen(texto, 200));
        linea += " :";
        char hex[4];
        for (uint32_t k = cabecera; k < longitud && k < cabecera + 96; ++k) {
            std::snprintf(hex, sizeof hex, " %02X", datos[k]);
            linea += hex;
        }
        textos.push_back(linea);
    }
    return textos;
}

namespace {

ProgresoCampana* ProgresoActivo()
{
    return g_SesionJugador != nullptr ? dynamic_cast<ProgresoCampana*>(g_SesionJugador->GetProgreso()) : nullptr;
}

std::string TextoPerfil(const char* texto) { return texto != nullptr && std::strcmp(texto, "-") != 0 ? texto : ""; }

}  // namespace

std::string JuegoRedPrograma::GetNombrePerfil()
{
    const ProgresoCampana* progreso = ProgresoActivo();
    return progreso != nullptr && progreso->GetNombre() != nullptr ? progreso->GetNombre() : "";
}

std::string JuegoRedPrograma::GetMisionSesion()
{
    const char* mision = g_SesionJugador != nullptr ? g_SesionJugador->GetFicheroMision() : nullptr;
    return mision != nullptr ? mision : fichero;
}

bool JuegoRedPrograma::GetQuicksavePerfil(std::string& identidad, std::string& mision)
{
    const ProgresoCampana* progreso = ProgresoActivo();
    if (progreso == nullptr) return false;
    identidad = TextoPerfil(progreso->GetTextoRedA());
    mision = TextoPerfil(progreso->GetTextoRedB());
    return true;
}

void JuegoRedPrograma::GuardaQuicksavePerfil(const std::string& identidad, const std::string& mision)
{
    ProgresoCampana* progreso = ProgresoActivo();
    if (progreso == nullptr) return;
    progreso->SetTextoRedA(identidad.c_str());
    progreso->SetTextoRedB(mision.c_str());
    if (g_Perfiles != nullptr) g_Perfiles->Graba();
}

// Each bicho of the master set: its place (its carrier's while carried), and its creature state
// word; then each shown dummy of the second list: its place and flags.
bool JuegoRedPrograma::BloqueMundo(std::vector<uint8_t>& bloque, std::vector<std::string>& nombres)
{
    bloque.clear();
    nombres.clear();
    if (g_Mundo == nullptr || !g_Mundo->IsCargado()) return false;
    CIteradorLista<Bicho*> ib;
    for (ib.Inicia(&g_Mundo->Listas().GetBichos().GetElementos(), true); !ib.IsFinal(); ib.Avanza()) {
        const Bicho* b = ib.Actual();
        if (b == nullptr) continue;
        const Bicho* lugar = b->GetPortador() != nullptr ? b->GetPortador() : b;
        AnadePalabras(bloque, lugar->GetPosicion(), b->GetEstado(PALABRA_CRIATURA));
        nombres.emplace_back(b->GetNombre() != nullptr ? b->GetNombre() : "");
    }
    ib.Termina();
    constexpr int32_t kOculto = 0x20;
    CIteradorLista<Dummy*> id;
    for (id.Inicia(&g_Mundo->Listas().GetDummies().GetElementos(), true); !id.IsFinal(); id.Avanza()) {
        const Dummy* d = id.Actual();
        if (d == nullptr || (d->flags & kOculto) != 0) continue;
        AnadePalabras(bloque, d->posicion, static_cast<uint32_t>(d->flags));
        nombres.emplace_back(d->dueno != nullptr && d->dueno->GetNombre() != nullptr ? d->dueno->GetNombre() : "");
    }
    id.Termina();
    return true;
}

void JuegoRedPrograma::ChecksumDatos(uint32_t& primera, uint32_t& segunda)
{
    primera = g_SistemaFicheros != nullptr ? g_SistemaFicheros->checksumPrimero : 0;
    segunda = g_SistemaFicheros != nullptr ? g_SistemaFicheros->checksumSegundo : 0;
}

bool JuegoRedPrograma::GrabaPartida(const char* nombre)
{
    return g_GestorAplicacion != nullptr && g_GestorAplicacion->GrabaPartidaFichero(nombre);
}

bool JuegoRedPrograma::CargaPartida(const char* nombre)
{
    return g_GestorAplicacion != nullptr && g_GestorAplicacion->CargaPartidaFichero(nombre) && g_Mision != nullptr;
}

bool JuegoRedPrograma::ReiniciaMision()
{
    return g_GestorAplicacion != nullptr && !carpeta.empty() &&
           g_GestorAplicacion->ReiniciaMisionRed(carpeta.c_str(), fichero.c_str());
}

void JuegoRedPrograma::CambiaOpcionDepuracion(int32_t flag, int32_t valor)
{
    if (g_GestorAplicacion == nullptr || !FlagValido(flag)) return;
    InterruptoresDesarrollo& i = g_GestorAplicacion->GetInterruptores();
    i.Set(flag, valor < 0 ? !i.Get(flag) : valor != 0);
}

int32_t JuegoRedPrograma::GetOpcionDepuracion(int32_t flag)
{
    return g_GestorAplicacion != nullptr && g_GestorAplicacion->GetInterruptores().Get(flag) ? 1 : 0;
}

void JuegoRedPrograma::LanzaEvento(int32_t evento)
{
    Intendencia* i = g_Mundo != nullptr ? g_Mundo->Gestores().GetIntendencia().get() : nullptr;
    if (i != nullptr) i->LanzaEvento(static_cast<uint32_t>(evento));
}

void JuegoRedPrograma::ActualizaChichinabos()
{
    Intendencia* i = g_Mundo != nullptr ? g_Mundo->Gestores().GetIntendencia().get() : nullptr;
    if (GestorChichinabos* piezas = i != nullptr ? i->GetPiezas() : nullptr) piezas->Actualiza();
}

bool JuegoRedPrograma::IsBriefingRed() { return BriefingRed() != nullptr; }

// The timeline's step, then whether the world runs under it.
bool JuegoRedPrograma::PasoBriefing()
{
    PantallaBriefingRed* briefing = BriefingRed();
    if (briefing == nullptr) return true;
    briefing->AvanzaBriefing();
    return briefing->IsMundoActivo();
}

void JuegoRedPrograma::CierraBriefing()
{
    if (PantallaBriefingRed* briefing = BriefingRed()) briefing->TerminaBriefing();
}

void JuegoRedPrograma::LiberaBriefing()
{
    if (PantallaBriefingRed* briefing = BriefingRed()) briefing->MarcaSaltado();
}

void JuegoRedPrograma::Sale()
{
    if (RedPrograma* red = GetRedPrograma()) red->SaleJuegoRed();
}
