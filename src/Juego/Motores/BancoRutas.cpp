// The banks of routes: a mover's, read from its definition, and the mission's. Their save blocks
// are in BancoRutasGraba.cpp.
#include <cstring>
#include <string>

#include "Juego/Motores/BancoRutas.h"
#include "base/CompararTextos.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

constexpr int32_t TAM_NOMBRE_LARGO = 64;

void Avisa(const std::string& texto) { plataforma::SalidaDepuracion(("Routes: " + texto + "\n").c_str()); }

}  // namespace

Ruta* BancoRutas::GetRuta(int32_t i) const { return i >= 0 && i < GetNumRutas() ? rutas[size_t(i)].get() : nullptr; }

void BancoRutas::Libera()
{
    rutas.clear();
    porDefecto = nullptr;
    asignada = 0;
    descartadas = 0;
    configurado = 0;
}

int32_t BancoRutas::Lee(const NodoDatos* nodo, CursorRuta& cursor)
{
    Libera();
    configurado = 1;
    cursor.Pon(nullptr);
    if (nodo == nullptr) return 1;
    char nombreDefecto[TAM_NOMBRE_LARGO] = {};
    nodo->GetCadena("RUTA_POR_DEFECTO", nombreDefecto, sizeof nombreDefecto, "");
    if (std::strlen(nombreDefecto) >= size_t(TAM_NOMBRE_RUTA)) {
        // A longer name cut short could name another route.
        Avisa(std::string("the default route \"") + nombreDefecto + "\" has a name longer than 31 characters");
        return 1;
    }
    const NodoDatos* lista = nodo->GetHijo("RUTAS");
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    if (n < 1) return 1;
    for (int32_t i = 0; i < n; ++i) {
        auto ruta = std::make_unique<Ruta>();
        if (LeeRuta(*ruta, lista->GetHijoIndice(i)) != 0) {
            Libera();
            configurado = 1;
            return 1;
        }
        rutas.push_back(std::move(ruta));
    }
    porDefecto = rutas.front().get();
    for (const auto& r : rutas) {
        if (IgualesSinMayusculas(r->GetNombre(), nombreDefecto)) {
            porDefecto = r.get();
            break;
        }
    }
    cursor.Pon(porDefecto);
    return 0;
}

EtapaRuta* BancoRutas::GetPaso(const CursorRuta& cursor)
{
    EtapaRuta* paso = cursor.ruta != nullptr ? cursor.ruta->GetPaso(cursor.indice) : nullptr;
    if (paso != nullptr && paso->GetTipo() == PASO_RUTA_IR_A_TRANSFER) paso->ResuelveTransfer(cursor.direccion);
    return paso;
}

int32_t BancoRutas::IndiceRuta(const char* nombre, CursorRuta& cursor)
{
    Ruta* ruta = BuscaRuta(nombre);
    if (ruta == nullptr) return 1;
    // A cursor that leaves a route given from outside for one of this bank is this bank's again
    // (a save names its route among this bank's).
    if (cursor.ruta != ruta) {
        cursor.Pon(ruta);
        asignada = 0;
    }
    return 0;
}

int32_t BancoRutas::BuscaRutaDeCursor(CursorRuta& cursor)
{
    return cursor.ruta != nullptr ? IndiceRuta(cursor.ruta->GetRutaAlFinal(), cursor) : 1;
}

int32_t BancoRutas::CursorPorCodigo(uint32_t codigo, CursorRuta& cursor)
{
    for (const auto& r : rutas) {
        if (r->IsNombreCodigo() && r->GetCodigo() == codigo) {
            cursor.Pon(r.get());
            return 0;
        }
    }
    return 1;
}

void BancoRutas::CursorARuta(int32_t indice, CursorRuta& cursor)
{
    Ruta* ruta = GetRuta(indice);
    if (ruta != nullptr && cursor.ruta != ruta) cursor.Pon(ruta);
}

void BancoRutas::SetCursor(Ruta* ruta, CursorRuta& cursor)
{
    cursor.Pon(ruta);
    asignada = 1;
}

void BancoRutas::CursorPorDefecto(CursorRuta& cursor)
{
    cursor.Pon(porDefecto);
    asignada = 0;
}

int32_t BancoRutas::AvanzaCursor(CursorRuta& cursor) const
{
    return cursor.ruta != nullptr ? cursor.ruta->AvanzaCursor(cursor) : CURSOR_SIGUE;
}

void BancoRutas::InvierteCursor(CursorRuta& cursor) const
{
    if (cursor.ruta != nullptr) cursor.ruta->InvierteCursor(cursor);
}

int32_t BancoRutas::LeeRutasMision(const NodoDatos* nodo)
{
    Libera();
    const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo("RUTAS") : nullptr;
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        auto ruta = std::make_unique<Ruta>();
        if (LeeRuta(*ruta, lista->GetHijoIndice(i)) != 0) {
            ++descartadas;
            continue;
        }
        rutas.push_back(std::move(ruta));
    }
    if (descartadas > 0) Avisa(std::to_string(descartadas) + " of the mission's routes cannot be read and are dropped");
    configurado = 1;
    return 0;
}

Ruta* BancoRutas::BuscaRuta(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    for (const auto& r : rutas)
        if (std::strcmp(r->GetNombre(), nombre) == 0) return r.get();
    return nullptr;
}
