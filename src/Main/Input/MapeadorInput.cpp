#include "Main/Input/MapeadorInput.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "Main/Input/DispositivoInput.h"
#include "Main/Input/GestorRatonServicios.h"
#include "data/GestorFicherosDatos.h"

MapeadorInput* g_MapeadorInput = nullptr;

namespace {

constexpr const char* kCarpetas[] = {"OUTPUT\\", "DATA\\INTERFAZ\\"};

bool IgualSinMayusculas(const char* a, const char* b, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
        if (a[i] == '\0') return true;
    }
    return true;
}

bool Contiene(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

bool ContieneTecla(const CombinacionTeclas& c, int32_t tecla)
{
    return std::find(c.teclas, c.teclas + c.numTeclas, tecla) != c.teclas + c.numTeclas;
}

std::string Texto(const NodoDatos* nodo)
{
    char texto[128] = {};
    if (nodo != nullptr) nodo->ValorCadena(texto, sizeof texto);
    return texto;
}

}  // namespace

MapeadorInput::MapeadorInput() { RellenaTablaTeclas(teclasMapeado); }

int32_t MapeadorInput::Inicializa()
{
    if (inicializado) Termina();
    comandos.assign(NUM_COMANDOS_JUEGO, MapeadoComando{});
    for (int32_t i = 0; i < NUM_COMANDOS_JUEGO; ++i) comandos[static_cast<size_t>(i)].comando = i;
    RellenaTablaTeclas(teclasMapeado);
    teclas.Crea();
    botones.Crea();
    listasUsadas = 0;
    const int32_t resultado = LeeMapeado(FICHERO);
    listas.assign(CRECIMIENTO_LISTAS, ListaComandos{});
    inicializado = resultado == 0;
    return resultado;
}

void MapeadorInput::Termina()
{
    comandos.clear();
    for (TeclaMapeado& t : teclasMapeado) t.numDisparos = 0;
    teclas.Libera();
    botones.Libera();
    listas.clear();
    listasUsadas = 0;
    inicializado = false;
}

// ---------------------------------------------------------------------------------------------
// Reading the mapping
// ---------------------------------------------------------------------------------------------

// The player's own file first, then the default one. A file that does not parse, or has no
// bindings section, counts as missing, so a damaged player file falls back to the default.
int32_t MapeadorInput::LeeMapeado(const char* nombre)
{
    if (nombre == nullptr) return ERROR_SIN_FICHERO;
    for (const char* carpeta : kCarpetas)
        if (LeeFichero((std::string(carpeta) + nombre).c_str())) return 0;
    return ERROR_SIN_FICHERO;
}

bool MapeadorInput::LeeFichero(const char* ruta)
{
    if (g_GestorFicherosDatos == nullptr) return false;
    FicheroDatos* fichero = g_GestorFicherosDatos->Carga(ruta, nullptr);
    if (fichero == nullptr) return false;
    const NodoDatos* raiz = fichero->GetRaiz();
    const NodoDatos* seccion = raiz != nullptr ? raiz->GetHijo("MAPEADO_JVKEYS") : nullptr;
    if (seccion == nullptr) {
        g_GestorFicherosDatos->LiberaFichero(fichero);
        return false;
    }
    leidas = rechazadas = 0;
    for (int32_t i = 0; i < seccion->GetNumHijos(); ++i) {
        const NodoDatos* enlace = seccion->GetHijoIndice(i);
        const NodoDatos* nombres = enlace != nullptr && enlace->GetNumHijos() >= 2 ? enlace->GetHijoIndice(1) : nullptr;
        const int32_t comando =
            enlace != nullptr ? BuscaIndiceNombre(Texto(enlace->GetHijoIndice(0)).c_str()) : COMANDO_NINGUNO;
        CombinacionTeclas combinacion;
        bool valida = comando != COMANDO_NINGUNO && nombres != nullptr && nombres->GetNumHijos() >= 1 &&
                      nombres->GetNumHijos() <= CombinacionTeclas::MAX_TECLAS;
        for (int32_t k = 0; valida && k < nombres->GetNumHijos(); ++k) {
            const int32_t tecla = BuscaTecla(Texto(nombres->GetHijoIndice(k)).c_str());
            if (tecla < 0)
                valida = false;
            else
                combinacion.teclas[combinacion.numTeclas++] = tecla;
        }
        if (!valida) {
            ++rechazadas;
            continue;
        }
        AnadeCombinacion(comando, combinacion);
    }
    CalculaExclusiones();
    g_GestorFicherosDatos->LiberaFichero(fichero);
    return true;
}

// A binding that would overflow a key's trigger list is refused whole, and so is one that would
// let an event of its last key complete more combinations than a command list holds: every command
// an event fires then has its place in the list. A no-trigger key's own events fire nothing, so the
// combinations it completes never reach a list and are not counted.
void MapeadorInput::AnadeCombinacion(int32_t comando, const CombinacionTeclas& combinacion)
{
    const int32_t ultima = combinacion.teclas[combinacion.numTeclas - 1];
    if (teclasMapeado[ultima].sinDisparo == 0 && CuentaCompletadas(ultima) >= MAX_COMANDOS_LISTA) {
        ++rechazadas;
        return;
    }
    for (int32_t k = 0; k < combinacion.numTeclas; ++k) {
        const TeclaMapeado& t = teclasMapeado[combinacion.teclas[k]];
        const bool ya = std::find(t.disparos, t.disparos + t.numDisparos, comando) != t.disparos + t.numDisparos;
        if (!ya && t.numDisparos >= TeclaMapeado::MAX_DISPAROS) {
            ++rechazadas;
            return;
        }
    }
    for (int32_t k = 0; k < combinacion.numTeclas; ++k) {
        TeclaMapeado& t = teclasMapeado[combinacion.teclas[k]];
        if (std::find(t.disparos, t.disparos + t.numDisparos, comando) == t.disparos + t.numDisparos)
            t.disparos[t.numDisparos++] = comando;
    }
    comandos[static_cast<size_t>(comando)].combinaciones.push_back(combinacion);
    ++leidas;
}

int32_t MapeadorInput::CuentaCompletadas(int32_t tecla) const
{
    int32_t cuenta = 0;
    const TeclaMapeado& t = teclasMapeado[tecla];
    for (int32_t d = 0; d < t.numDisparos; ++d)
        for (const CombinacionTeclas& c : comandos[static_cast<size_t>(t.disparos[d])].combinaciones)
            if (c.teclas[c.numTeclas - 1] == tecla) ++cuenta;
    return cuenta;
}

// A combination excludes the keys by which a longer combination that contains it goes further,
// so that CONTROL SHIFT X never also fires CONTROL X.
void MapeadorInput::CalculaExclusiones()
{
    for (MapeadoComando& c : comandos) {
        for (CombinacionTeclas& comb : c.combinaciones) {
            comb.excluidas.clear();
            for (const MapeadoComando& otro : comandos) {
                for (const CombinacionTeclas& mayor : otro.combinaciones) {
                    if (mayor.numTeclas <= comb.numTeclas) continue;
                    bool contiene = true;
                    for (int32_t k = 0; k < comb.numTeclas && contiene; ++k)
                        contiene = ContieneTecla(mayor, comb.teclas[k]);
                    if (!contiene) continue;
                    for (int32_t k = 0; k < mayor.numTeclas; ++k) {
                        const int32_t tecla = mayor.teclas[k];
                        if (!ContieneTecla(comb, tecla) && teclasMapeado[tecla].soloEvento == 0 &&
                            !Contiene(comb.excluidas, tecla))
                            comb.excluidas.push_back(tecla);
                    }
                }
            }
        }
    }
}

int32_t MapeadorInput::BuscaTecla(const char* nombre) const
{
    if (nombre == nullptr || std::strlen(nombre) < 4) return -1;
    int32_t tipo = -1;
    for (int32_t i = 0; i < 3; ++i)
        if (IgualSinMayusculas(nombre, PrefijosDispositivo[i].prefijo, 4)) tipo = i;
    if (tipo < 0) return -1;
    const char* resto = nombre + 4;
    for (const TeclaMapeado& t : teclasMapeado)
        if (t.tipo == tipo && t.nombre.size() == std::strlen(resto) &&
            IgualSinMayusculas(t.nombre.c_str(), resto, t.nombre.size()))
            return t.indice;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Questions
// ---------------------------------------------------------------------------------------------

bool MapeadorInput::IsTeclaSostenida(int32_t indice) const
{
    const TeclaMapeado& t = teclasMapeado[indice];
    if (t.soloEvento != 0) return false;
    switch (t.tipo) {
    case TECLA_TECLADO: return teclas.IsPulsada(t.codigo);
    case TECLA_DISPOSITIVO: return g_DispositivoInput != nullptr && g_DispositivoInput->IsTeclaPulsada(t.codigo);
    case TECLA_RATON: return IsBotonPulsado(t.codigo);
    default: return false;
    }
}

bool MapeadorInput::IsComandoActivo(int32_t comando) const
{
    if (comando < 0 || comando >= static_cast<int32_t>(comandos.size())) return false;
    for (const CombinacionTeclas& c : comandos[static_cast<size_t>(comando)].combinaciones) {
        bool sostenida = true;
        for (int32_t k = 0; k < c.numTeclas && sostenida; ++k) sostenida = IsTeclaSostenida(c.teclas[k]);
        for (size_t k = 0; k < c.excluidas.size() && sostenida; ++k) sostenida = !IsTeclaSostenida(c.excluidas[k]);
        if (sostenida) return true;
    }
    return false;
}

int32_t MapeadorInput::BuscaTeclaPorNombre(const char* nombre) const
{
    for (const TeclaMapeado& t : teclasMapeado)
        if (t.tipo == TECLA_RATON && t.nombre == nombre) return t.indice;
    return -1;
}

int32_t MapeadorInput::TeclaDeEvento(const EventoInput& e) const
{
    switch (e.tipo) {
    case EVT_TECLA_PULSADA:
        if ((e.param2 & 0xFF) != 0) return -1;
        for (const TeclaMapeado& t : teclasMapeado)
            if (t.tipo == TECLA_TECLADO && t.codigo == e.param1) return t.indice;
        return -1;
    case EVT_IZQUIERDO_PULSADO: return BuscaTeclaPorNombre("BLEFT");
    case EVT_DERECHO_PULSADO: return BuscaTeclaPorNombre("BRIGHT");
    case EVT_IZQUIERDO_SOLTADO: return BuscaTeclaPorNombre("UBLEFT");
    case EVT_DERECHO_SOLTADO: return BuscaTeclaPorNombre("UBRIGHT");
    case EVT_IZQUIERDO_DOBLE: return BuscaTeclaPorNombre("DOBLE_BLEFT");
    case EVT_DERECHO_DOBLE: return BuscaTeclaPorNombre("DOBLE_BRIGHT");
    case EVT_RUEDA: return BuscaTeclaPorNombre(e.param3 / 120 < 1 ? "RDOWN" : "RUP");
    case EVT_DISPOSITIVO_PULSADA:
        if (e.param1 < 0x10000 || e.param1 > 0x1003B) return -1;
        return e.param1 - 0x10000 + PRIMERA_TECLA_DISPOSITIVO;
    default: return -1;
    }
}

bool MapeadorInput::TraduceEvento(const EventoInput& evento, EventoInput& salida)
{
    ServiciosEntrada* app = g_ServiciosEntrada;
    if (!inicializado || (app != nullptr && app->IsInterfazConsolas())) return false;
    salida.tipo = 0;
    const int32_t tecla = TeclaDeEvento(evento);
    if (tecla < 0 || teclasMapeado[tecla].sinDisparo != 0) return false;

    if (listasUsadas >= static_cast<int32_t>(listas.size())) listas.resize(listas.size() + CRECIMIENTO_LISTAS);
    ListaComandos& lista = listas[static_cast<size_t>(listasUsadas)];
    lista[0] = 0;
    salida = EventoInput{};
    salida.tipo = EVT_COMANDO;
    salida.param1 = listasUsadas;

    const bool bloqueado = app != nullptr && app->IsModoEspecial() && teclas.IsPulsada(0x10) && teclas.IsPulsada(0x12);
    const TeclaMapeado& t = teclasMapeado[tecla];
    for (int32_t d = 0; d < t.numDisparos && !bloqueado; ++d) {
        const int32_t comando = t.disparos[d];
        for (const CombinacionTeclas& c : comandos[static_cast<size_t>(comando)].combinaciones) {
            if (c.teclas[c.numTeclas - 1] != tecla) continue;
            bool dispara = true;
            for (int32_t k = 0; k < c.numTeclas && dispara; ++k) {
                const int32_t otra = c.teclas[k];
                if (otra != tecla && teclasMapeado[otra].soloEvento == 0) dispara = IsTeclaSostenida(otra);
            }
            for (size_t k = 0; k < c.excluidas.size() && dispara; ++k)
                dispara = c.excluidas[k] != tecla && !IsTeclaSostenida(c.excluidas[k]);
            // The load keeps the combinations a key completes within a list's size; the bound
            // stays as the list's own guard.
            if (dispara && lista[0] < MAX_COMANDOS_LISTA) lista[static_cast<size_t>(++lista[0])] = comando;
        }
    }
    if (lista[0] == 0) {
        salida.tipo = 0;
        return false;
    }
    ++listasUsadas;
    return true;
}

const MapeadorInput::ListaComandos* MapeadorInput::GetListaComandos(int32_t indice) const
{
    if (indice < 0 || indice >= listasUsadas) return nullptr;
    return &listas[static_cast<size_t>(indice)];
}

bool MapeadorInput::ListaContiene(const EventoInput& comando, int32_t indice) const
{
    if ((comando.tipo & EVT_GRUPO_COMANDO) == 0) return false;
    const ListaComandos* lista = GetListaComandos(comando.param1);
    if (lista == nullptr) return false;
    const int32_t n = std::clamp((*lista)[0], 0, MAX_COMANDOS_LISTA);
    for (int32_t i = 1; i <= n; ++i)
        if ((*lista)[static_cast<size_t>(i)] == indice) return true;
    return false;
}

void MapeadorInput::GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas) const
{
    if (texto == nullptr || longitud <= 0) return;
    texto[0] = '\0';
    if (comando < 0 || comando >= static_cast<int32_t>(comandos.size())) return;
    const auto& combinaciones = comandos[static_cast<size_t>(comando)].combinaciones;
    if (combinaciones.empty()) return;
    std::string resultado;
    const CombinacionTeclas& c = combinaciones.front();
    for (int32_t k = 0; k < c.numTeclas; ++k) {
        if (k > 0) resultado += ' ';
        resultado += teclasMapeado[c.teclas[k]].nombre;
    }
    if (comillas) resultado = "'" + resultado + "'";
    const size_t copiar = std::min(resultado.size(), static_cast<size_t>(longitud - 1));
    std::memcpy(texto, resultado.data(), copiar);
    texto[copiar] = '\0';
}
