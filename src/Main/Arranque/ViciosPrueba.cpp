#include "Main/Arranque/ViciosPrueba.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Comun/EntidadReferenciable.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t EVENTO_LANZADO = 129;
// The pick-up marks of the interface word, and the seen marks of the creature words.
constexpr uint32_t RECOGIDA_TABACO = 0x80;
constexpr uint32_t RECOGIDA_BOTELLA = 0x40;
constexpr uint32_t VISTO_TABACO = 0x1000000;
constexpr uint32_t VISTO_BOTELLA = 0x40;
constexpr uint32_t RECLAMADO = 0x800;
// The lists a thrown item leaves for its flight.
constexpr uint16_t LISTAS_VUELO = LISTA_SELE | LISTA_VISI;
// One tick of flight each 30 units thrown.
constexpr float TICKS_POR_UNIDAD = 0.033333335f;
constexpr int32_t MAXIMO_TICKS_VUELO = 100000;
constexpr int32_t MAXIMO_CUENTA = 1000000;

constexpr const char* FILA_TABACO = "ComporTabaco";
constexpr const char* FILA_BOTELLA = "ComporBotella";

Compor* CreaTabacoPrueba() { return new (std::nothrow) TabacoPrueba; }
Compor* CreaBotellaPrueba() { return new (std::nothrow) BotellaPrueba; }

constexpr size_t MAXIMO_OBJETOS = 64;
constexpr const char* SUFIJO_NARCOTIZADA = ":NARCOTIZADA";
constexpr const char* SUFIJO_MOCHILA = ":MOCHILA";
constexpr int32_t COLUMNAS_MOCHILA = 4;
constexpr int32_t FILAS_MOCHILA = 6;

bool QuitaSufijo(std::string& nombre, const char* sufijo)
{
    const size_t n = std::strlen(sufijo);
    if (nombre.size() <= n || nombre.compare(nombre.size() - n, n, sufijo) != 0) return false;
    nombre.resize(nombre.size() - n);
    return true;
}

bool s_instalado = false;
bool s_enCurso = false;
std::vector<ObjetoViciosPrueba> s_objetos;

// A name a mission item may have: 1 to 31 letters, digits and '_'.
bool IsNombreObjeto(const std::string& n)
{
    if (n.empty() || n.size() >= size_t(TAM_NOMBRE_ENTIDAD)) return false;
    for (char c : n)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

}  // namespace

// ---- The flight ---------------------------------------------------------------------------------

void ViciosPruebaBase::DecideViva()
{
    viva = s_enCurso ? 1 : 0;
    for (const ObjetoViciosPrueba& o : s_objetos)
        if (dueno != nullptr && dueno->GetNombre() != nullptr && o.nombre == dueno->GetNombre() && o.portador.empty() &&
            !o.mochila)
            viva = 1;
}

void ViciosPruebaBase::Aviva()
{
    if (viva) return;
    viva = 1;
    Publica();
}

void ViciosPruebaBase::Actualiza()
{
    if (ticksVuelo <= 0 || dueno == nullptr) return;
    if (--ticksVuelo > 0) return;
    // Landed: seen again and back where it was; it ticks no more.
    dueno->SetVisible(1);
    if (g_Mundo != nullptr) {
        g_Mundo->AnadeBichoListas(dueno, LISTAS_VUELO);
        g_Mundo->QuitaBichoListas(dueno, LISTA_EJEC);
    }
}

void ViciosPruebaBase::RecibeEvento(int32_t codigo, void* parametro)
{
    if (!IsViva() || codigo != EVENTO_LANZADO || parametro == nullptr || dueno == nullptr) return;
    // Every throw record starts with the thrower; the thrower has already laid the item where it
    // lands.
    const Bicho* lanzador = *static_cast<Bicho* const*>(parametro);
    float distancia = 0.0f;
    if (lanzador != nullptr) {
        const Vector3D& a = lanzador->GetPosicion();
        const Vector3D& b = dueno->GetPosicion();
        distancia = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    }
    // Bounded as a float first: a far or broken position never makes an out-of-range integer.
    const float ticks = distancia * TICKS_POR_UNIDAD;
    ticksVuelo = ticks >= 1.0f && ticks < float(MAXIMO_TICKS_VUELO) ? int32_t(ticks)
                 : ticks >= float(MAXIMO_TICKS_VUELO)               ? MAXIMO_TICKS_VUELO
                                                                    : 1;
    dueno->SetVisible(0);
    if (g_Mundo == nullptr) return;
    g_Mundo->QuitaBichoListas(dueno, LISTAS_VUELO);
    // Items do not tick in the world unless they are in its list of ticking bichos.
    g_Mundo->AnadeBichoListas(dueno, LISTA_EJEC);
}

void ViciosPruebaBase::QuitaDueno()
{
    if (dueno != nullptr) Despublica();
    Compor::QuitaDueno();
}

int32_t ViciosPruebaBase::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (Compor::Serializa(direccion, flujo) != 0) return 1;
    if (!IsInicializado()) return 0;
    if (GrabaCargaValor(direccion, &viva, flujo) || GrabaCargaValor(direccion, &ticksVuelo, flujo) ||
        SerializaPropio(direccion, flujo))
        return 1;
    if (direccion == 0 && (viva > 1 || ticksVuelo < 0 || ticksVuelo > MAXIMO_TICKS_VUELO)) return 1;
    return 0;
}

// ---- Cigarettes ---------------------------------------------------------------------------------

int32_t TabacoPrueba::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    datos[0] = nodo != nullptr ? nodo->GetInt("NUMCIGARROS", 0) : 0;
    datos[1] = nodo != nullptr ? nodo->GetInt("NUMUNIDADES", 1) : 1;
    datos[2] = datos[3] = 0;
    return 0;
}

int32_t TabacoPrueba::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    DecideViva();
    Publica();
    return 0;
}

void TabacoPrueba::Publica()
{
    if (dueno == nullptr || !IsViva()) return;
    dueno->SetTipoCompor(TIPO, &datos);
    dueno->PonEstado(PALABRA_INTERFAZ, RECOGIDA_TABACO);
    dueno->PonEstado(PALABRA_CRIATURA, VISTO_TABACO);
    if (datos[2] != 0)
        dueno->PonEstado(PALABRA_CRIATURA_2, RECLAMADO);
    else
        dueno->QuitaEstado(PALABRA_CRIATURA_2, RECLAMADO);
}

void TabacoPrueba::Despublica()
{
    if (!IsViva()) return;
    dueno->SetTipoCompor(0, nullptr);
    dueno->QuitaEstado(PALABRA_INTERFAZ, RECOGIDA_TABACO);
    dueno->QuitaEstado(PALABRA_CRIATURA, VISTO_TABACO);
    dueno->QuitaEstado(PALABRA_CRIATURA_2, RECLAMADO);
}

void TabacoPrueba::RecibeEvento(int32_t codigo, void* parametro)
{
    if (!IsViva()) return;
    switch (codigo) {
    case EVENTO_RECLAMA:
    case EVENTO_SUELTA:
        datos[2] = codigo == EVENTO_RECLAMA && parametro != nullptr ? 1 : 0;
        Publica();
        break;
    default: ViciosPruebaBase::RecibeEvento(codigo, parametro); break;
    }
}

int32_t TabacoPrueba::SerializaPropio(int32_t direccion, FlujoGrabaCarga* flujo)
{
    for (int32_t& d : datos)
        if (GrabaCargaValor(direccion, &d, flujo)) return 1;
    if (direccion != 0) return 0;
    return datos[0] < 0 || datos[0] > MAXIMO_CUENTA || datos[1] < 0 || datos[1] > MAXIMO_CUENTA ||
                   (datos[2] != 0 && datos[2] != 1) || datos[3] != 0
               ? 1
               : 0;
}

// ---- Bottles ------------------------------------------------------------------------------------

int32_t BotellaPrueba::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    narcotizada = 0;
    return 0;
}

int32_t BotellaPrueba::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    DecideViva();
    Publica();
    return 0;
}

void BotellaPrueba::Publica()
{
    if (dueno == nullptr || !IsViva()) return;
    dueno->SetTipoCompor(narcotizada ? TIPO_NARCOTIZADA : TIPO, nullptr);
    dueno->PonEstado(PALABRA_INTERFAZ, RECOGIDA_BOTELLA);
    dueno->PonEstado(PALABRA_CRIATURA_2, VISTO_BOTELLA);
}

void BotellaPrueba::Despublica()
{
    if (!IsViva()) return;
    dueno->SetTipoCompor(0, nullptr);
    dueno->QuitaEstado(PALABRA_INTERFAZ, RECOGIDA_BOTELLA);
    dueno->QuitaEstado(PALABRA_CRIATURA_2, VISTO_BOTELLA);
}

void BotellaPrueba::RecibeEvento(int32_t codigo, void* parametro)
{
    if (!IsViva()) return;
    if (codigo != EVENTO_NARCOTIZA) return ViciosPruebaBase::RecibeEvento(codigo, parametro);
    narcotizada = 1;
    Publica();
}

int32_t BotellaPrueba::SerializaPropio(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &narcotizada, flujo)) return 1;
    return direccion == 0 && narcotizada > 1 ? 1 : 0;
}

// ---- The switch ---------------------------------------------------------------------------------

bool LeeListaViciosPrueba(const std::string& texto, std::vector<ObjetoViciosPrueba>& objetos, std::string& error)
{
    objetos.clear();
    size_t inicio = 0;
    while (true) {
        const size_t coma = texto.find(',', inicio);
        std::string nombre = texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
        ObjetoViciosPrueba o;
        if (const size_t arroba = nombre.find('@'); arroba != std::string::npos) {
            o.portador = nombre.substr(arroba + 1);
            nombre.resize(arroba);
            if (!IsNombreObjeto(o.portador)) {
                error = "item " + std::to_string(objetos.size() + 1) +
                        ": a carrier's name is 1 to 31 letters, digits or '_'";
                objetos.clear();
                return false;
            }
        }
        o.mochila = o.portador.empty() && QuitaSufijo(nombre, SUFIJO_MOCHILA);
        o.narcotizada = !o.mochila && QuitaSufijo(nombre, SUFIJO_NARCOTIZADA);
        if (!IsNombreObjeto(nombre) || objetos.size() == MAXIMO_OBJETOS) {
            error = "item " + std::to_string(objetos.size() + 1) +
                    ": a name is 1 to 31 letters, digits or '_', and the list holds 1 to 64 of them";
            objetos.clear();
            return false;
        }
        o.nombre = nombre;
        objetos.push_back(o);
        if (coma == std::string::npos) return true;
        inicio = coma + 1;
    }
}

void InstalaViciosPrueba(const std::vector<ObjetoViciosPrueba>& objetos)
{
    if (s_instalado) return;
    s_objetos = objetos;
    s_enCurso = false;
    RegistroClases<Compor>& registro = RegistroCompor::Registro();
    EntradaRegistro<Compor>* tabaco = registro.BuscaEntrada(FILA_TABACO);
    EntradaRegistro<Compor>* botella = registro.BuscaEntrada(FILA_BOTELLA);
    // Only rows still waiting for their class are taken.
    if (tabaco != nullptr && tabaco->creador == nullptr)
        *tabaco = EntradaPorCreador<Compor>(FILA_TABACO, &CreaTabacoPrueba);
    if (botella != nullptr && botella->creador == nullptr)
        *botella = EntradaPorCreador<Compor>(FILA_BOTELLA, &CreaBotellaPrueba);
    s_instalado = true;
}

void RetiraViciosPrueba()
{
    if (!s_instalado) return;
    RegistroClases<Compor>& registro = RegistroCompor::Registro();
    for (const auto& [fila, creador] :
         {std::pair{FILA_TABACO, &CreaTabacoPrueba}, std::pair{FILA_BOTELLA, &CreaBotellaPrueba}}) {
        EntradaRegistro<Compor>* e = registro.BuscaEntrada(fila);
        if (e != nullptr && e->creador == creador) *e = EntradaPendiente<Compor>(fila);
    }
    s_instalado = false;
    s_enCurso = false;
    s_objetos.clear();
}

void PonViciosPruebaEnCurso() { s_enCurso = s_instalado; }

bool IsViciosPruebaInstalados() { return s_instalado; }

bool ReparteViciosPrueba(std::string& error)
{
    for (const ObjetoViciosPrueba& o : s_objetos) {
        Bicho* b = g_Mundo != nullptr ? g_Mundo->BuscaBicho(o.nombre.c_str()) : nullptr;
        if (o.mochila) {
            if (b == nullptr || b->GetCompor() == nullptr) {
                error = "\"" + o.nombre + "\" is not a character of the mission";
                return false;
            }
            if (b->GetObjetosPortados() == nullptr) {
                auto* portados = new (std::nothrow) ObjetosPortados;
                if (portados == nullptr) {
                    error = "no memory for \"" + o.nombre + "\"'s items";
                    return false;
                }
                b->SetObjetosPortados(portados);
                portados->Inicializa(b);
            }
            if (b->GetMochila() == nullptr) b->SetMochila(b->CreaMochila(COLUMNAS_MOCHILA, FILAS_MOCHILA, 0));
            continue;
        }
        auto* item = b != nullptr ? dynamic_cast<ViciosPruebaBase*>(b->GetCompor()) : nullptr;
        if (item == nullptr || (o.narcotizada && dynamic_cast<BotellaPrueba*>(item) == nullptr)) {
            error = "\"" + o.nombre + "\" is not " + (o.narcotizada ? "a bottle" : "a cigarette pack or a bottle") +
                    " of the mission";
            return false;
        }
        if (!o.portador.empty()) {
            // Alive first: the carrier's items are sorted by the kind they have when taken.
            Bicho* portador = g_Mundo->BuscaBicho(o.portador.c_str());
            if (portador == nullptr || portador->GetObjetosPortados() == nullptr) {
                error = "\"" + o.portador + "\" cannot carry \"" + o.nombre + "\"";
                return false;
            }
            item->Aviva();
            // A saved game read back has it there already.
            if (b->GetPortador() != portador) portador->CogeObjeto(b, 1, -1, -1);
        }
        if (o.narcotizada) b->RecibeEvento(BotellaPrueba::EVENTO_NARCOTIZA, nullptr);
    }
    return true;
}
